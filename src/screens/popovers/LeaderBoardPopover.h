/*
 * Declares a popover that holds its leaderboard by shared pointer, for which a forward declaration
 * of the class is enough.
 */
#pragma once

#include "screens/popovers/VTPopoverView.h"

namespace vt {

class VTLeaderboard;

/// The leaderboard under its heading.
class LeaderBoardPopover : public VTPopoverView {
public:
    static constexpr std::string_view MEDIATOR_NAME = "LeaderboardPopover";

    void release() override;

protected:
    void buildInterface() override;

private:
    std::shared_ptr<VTLeaderboard> _leaderboard;
};

} // namespace vt
