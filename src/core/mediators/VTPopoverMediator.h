#pragma once

#include "core/mediators/VTMediator.h"

namespace vt {

/// The base of the mediators of popovers.
class VTPopoverMediator : public VTMediator {
public:
    using VTMediator::VTMediator;

    /// Asks the shell to close this mediator's view.
    void closePopover();

    /// Stacks the leaderboard over whatever is showing.
    static void showLeaderboard();
};

} // namespace vt
