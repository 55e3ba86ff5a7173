/*
 * Turns popover actions into notifications. Closing names the mediator's own view and does nothing
 * when there is no VTView; opening the leaderboard is also tracked.
 */
#include "core/mediators/VTPopoverMediator.h"

#include "core/Popovers.h"
#include "core/ui/VTView.h"

namespace vt {

void VTPopoverMediator::closePopover()
{
    if (auto* popover = viewComponent<VTView>())
        sendNotification(Notifications::HIDE_POPOVER, popover);
}

void VTPopoverMediator::showLeaderboard()
{
    sendNotification(Notifications::SHOW_POPOVER, Popovers::LEADER_BOARD);
    sendNotification(Notifications::TRACK_EVENT, "ViewLeaderboard");
}

} // namespace vt
