/*
 * Runs the callbacks in the order they were pushed, from a list detached beforehand.
 */
#include "hosts/common/CompletionQueue.h"

#include <utility>

namespace vt {

void CompletionQueue::deliver()
{
    for (const auto& call : std::exchange(_waiting, {}))
        call();
}

} // namespace vt
