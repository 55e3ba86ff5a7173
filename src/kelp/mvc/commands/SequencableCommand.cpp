/*
 * Passes a step's outcome to the sequence that awaits it.
 */
#include "kelp/mvc/commands/SequencableCommand.h"

#include "kelp/mvc/commands/SequenceCommand.h"

namespace vt {

bool SequencableCommand::notifyOwner(bool success)
{
    // Emptied before the call, so a repeated report finds nothing; the local pointer keeps the
    // sequence alive meanwhile.
    const auto sequence = std::exchange(_awaitedBy, nullptr);
    if (sequence)
        sequence->notifyComplete(success);
    return sequence != nullptr;
}

} // namespace vt
