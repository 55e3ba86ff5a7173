/*
 * Answers level select from the stages and leaderboard proxies, and turns the player's choices
 * into notifications. selectStage() records the choice before it asks for a screen, and its result
 * tells the view which way to leave.
 */
#include "screens/views/SelectLevelMediator.h"

#include "core/Popovers.h"
#include "core/Views.h"
#include "core/mediators/VTPopoverMediator.h"
#include "core/proxies/LeaderboardProxy.h"
#include "core/proxies/StagesProxy.h"
#include "kelp/Log.h"

namespace vt {

namespace {

constexpr double GAME_SCREEN_DELAY = 0.1;

} // namespace

const std::vector<VTLevel>& SelectLevelMediator::getLevels()
{
    return getStagesProxy()->getLevels();
}

int SelectLevelMediator::getSelectedLevel()
{
    return getStagesProxy()->getSelectedLevelId();
}

bool SelectLevelMediator::selectStage(const VTLevel& level, int stage)
{
    StagesProxy& stages = *getStagesProxy();
    stages.selectStage(level, stage);

    // Stages count from 0. The first stage of venue 2 leads to the introduction while {2, 1} is
    // locked, and straight to the game afterwards; stages 1 and 2 skip this test.
    const bool isNewVenue = stage == 0 && !stages.isUnlocked({level.index, 1});
    if (isNewVenue) {
        Log::debug("Showing Game info", this);
        sendNotification(Notifications::SHOW_VIEW, Views::GAME_INFO);
        return false;
    }
    Log::debug("Jumping directly to the game", this);
    // The delay lets the caller receive the result and start its exit before the game screen is
    // asked for.
    sendNotificationIn(GAME_SCREEN_DELAY, Notifications::SHOW_VIEW, Views::GAME);
    return true;
}

void SelectLevelMediator::showSound()
{
    sendNotification(Notifications::SHOW_POPOVER, Popovers::AUDIO);
}

void SelectLevelMediator::showLeaderboard()
{
    VTPopoverMediator::showLeaderboard();
}

void SelectLevelMediator::setLeaderboardLevel(int index)
{
    getLeaderboardProxy()->setCurrentLevel(index);
}

} // namespace vt
