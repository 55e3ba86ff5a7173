/*
 * Decides what follows a finished stage and carries it out through notifications. Going on leads
 * to the next stage, the next venue or the end-of-game popover, and the other ways out lead to
 * level select or a new start of the game. Until one of them is taken, the mediator also passes
 * score answers and sign-ins on to its popover.
 */
#include "screens/popovers/LevelCompleteMediator.h"

#include "core/Popovers.h"
#include "core/Views.h"
#include "core/assets/GameMusic.h"
#include "core/proxies/StagesProxy.h"
#include "core/utils/LooseJson.h"
#include "kelp/Log.h"
#include "platform/data/Json.h"
#include "screens/popovers/LevelCompletePopover.h"

namespace vt {

namespace {

/// How long the splash is given to appear before loading takes the processor.
constexpr double PHONE_START_DELAY = 1.5;
constexpr double WEB_START_DELAY = 0.5;

/// Its stages end with one of the records playing.
constexpr int BAR_VENUE = 1;

} // namespace

LevelCompleteMediator::LevelCompleteMediator(std::string_view name, Object* view)
    : VTPopoverMediator(name, view)
{
    on(Notifications::SAVE_SCORE_COMPLETE, [this](const Json& answer) { compareWithBest(answer); });
    on(Notifications::FACEBOOK_CONNECTED, [this] { postScoreAfterSignIn(); });
}

const VTStage& LevelCompleteMediator::getStage()
{
    return getStagesProxy()->getSelectedStage();
}

void LevelCompleteMediator::compareWithBest(const Json& answer) const
{
    if (auto* popover = viewComponent<LevelCompletePopover>()) {
        Log::debugObject(answer, this);
        popover->showScoreDifference(countOf(answer["LastScore"]), getStage().score);
    }
}

void LevelCompleteMediator::postScoreAfterSignIn() const
{
    if (auto* popover = viewComponent<LevelCompletePopover>()) {
        Log::debug("Facebook connected", this);
        sendNotification(Notifications::SAVE_SCORE, getStage().score);
        popover->facebookConnected();
    }
}

void LevelCompleteMediator::nextLevel()
{
    StagesProxy& stages = *getStagesProxy();
    const VTStage* next = stages.nextStage();
    leavePopover();

    // Without a next stage the game is finished. A next index of 0 means that the stage opens
    // another venue, whose release and music have to be dealt with first; a higher index stays in
    // the same venue.
    if (!next) {
        sendNotification(Notifications::SHOW_POPOVER, Popovers::END_GAME);
    } else if (next->index == 0) {
        enterVenue(*stages.nextLevel());
    } else {
        if (stages.getSelectedLevelId() == BAR_VENUE)
            playMusic(GameMusic::KARAOKE_BAR);
        stages.selectStage(stages.getSelectedLevel(), next->index);
        startSelectedStage();
    }
}

void LevelCompleteMediator::selectLevel()
{
    sendNotification(Notifications::SHOW_VIEW, Views::SELECT_LEVEL);
    leavePopover();
}

void LevelCompleteMediator::playAgain()
{
    sendNotification(Notifications::START_GAME);
    leavePopover();
}

void LevelCompleteMediator::leavePopover()
{
    closePopover();
    // With no view component, a late score answer or sign-in finds no popover and does nothing.
    setViewComponent(nullptr);
}

void LevelCompleteMediator::enterVenue(const VTLevel& venue)
{
    // An unreleased venue is never selected, so the selection stays on the stage just finished.
    if (!venue.isReleased()) {
        sendNotification(Notifications::SHOW_VIEW, Views::SELECT_LEVEL);
        return;
    }

    StagesProxy& stages = *getStagesProxy();
    stages.selectStage(venue, 0);
    playMusic(GameMusic::VENUES.at(static_cast<std::size_t>(venue.index)));
    // STAGES_PER_LEVEL - 1 is the index of the venue's last stage. If that is already unlocked,
    // play starts at once; otherwise the GAME_INFO view comes first.
    if (stages.isUnlocked({venue.index, StageId::STAGES_PER_LEVEL - 1}))
        startSelectedStage();
    else
        sendNotification(Notifications::SHOW_VIEW, Views::GAME_INFO);
}

// START_GAME names no stage, so the selection must be made before this is called.
void LevelCompleteMediator::startSelectedStage()
{
    sendNotification(Notifications::SHOW_SPLASH);
    sendNotificationIn(AppMetrics::isMobile() ? PHONE_START_DELAY : WEB_START_DELAY, Notifications::START_GAME);
}

} // namespace vt
