#pragma once

#include "core/Views.h"
#include "core/mediators/VTPopoverMediator.h"

namespace vt {

/// The mediator of the end-of-game popover.
class EndGameMediator : public VTPopoverMediator {
public:
    using VTPopoverMediator::VTPopoverMediator;

    /// Leads to level select, where the player chooses what to play.
    void playAgain()
    {
        sendNotification(Notifications::SHOW_VIEW, Views::SELECT_LEVEL);
        closePopover();
    }
};

} // namespace vt
