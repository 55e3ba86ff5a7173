/*
 * Starts with the index step alone, which appends the asset steps and sets their bar value while
 * the sequence runs.
 */
#include "core/commands/application/LoadAssets.h"

#include "core/Notifications.h"
#include "core/commands/application/LoadAssetIndex.h"

namespace vt {

void LoadAssets::initialize(const Notification&)
{
    addSubcommand(make<LoadAssetIndex>());
}

void LoadAssets::notifyComplete(bool success)
{
    // With 10 assets on a phone, the value is 0.58 / 10 = 0.058.
    if (queuedCommands() > 0)
        sendNotification(Notifications::SET_INIT_STEP_VALUE, _stepValue);
    VTSequence::notifyComplete(success);
}

} // namespace vt
