/*
 * Puts the leaderboard into a titled panel with a close button. The board is created in
 * buildInterface, so release may only be called after that.
 */
#include "screens/popovers/LeaderBoardPopover.h"

#include "controls/leaderboard/VTLeaderboard.h"
#include "controls/style/Labels.h"

namespace vt {

namespace {

constexpr Size LEADERBOARD_PANEL{472, 543};
constexpr double LEADERBOARD_HEADING_Y = 16;
constexpr double LEADERBOARD_Y = 76;

} // namespace

void LeaderBoardPopover::buildInterface()
{
    VTPopoverView::buildInterface();
    const auto mediator = bindMediator<VTPopoverMediator>(MEDIATOR_NAME);
    buildContent(LEADERBOARD_PANEL);
    addTitle(Labels::copy("Leaderboard", "Title"), LEADERBOARD_HEADING_Y);
    _leaderboard = addCentred(make<VTLeaderboard>(), LEADERBOARD_Y);
    addCloseButton(*mediator);
}

void LeaderBoardPopover::release()
{
    // The board is released while the view around it has not yet been through its own release.
    _leaderboard->release();
    VTPopoverView::release();
}

} // namespace vt
