/*
 * Turns a script's requests into notifications, so that the script need not know who carries them
 * out. Most calls just pack their arguments and send them. Responses have their text put together
 * first, and tutorial steps also keep a timer and record in the script how far the tutorial has
 * come.
 */
#include "game/script/StageLogicMediator.h"

#include "game/script/StageLogic.h"
#include "platform/base/Strings.h"

#include <algorithm>

namespace vt {

StageLogicMediator::StageLogicMediator(StageLogic& script)
    : VTGameBaseMediator(MEDIATOR_NAME, &script)
    , _script(script)
{
    // The way back to the script: the tutorial starts there by notification.
    on(GameNotifications::ACTIVATE_TUTORIAL, [this] { _script.activateTutorial(); });
}

void StageLogicMediator::playPlayerAnimation(std::string_view id)
{
    sendNotification(GameNotifications::PLAY_PLAYER_ANIMATION, std::string(id));
}

void StageLogicMediator::refreshBounds(const PropList& props)
{
    sendNotification(GameNotifications::REFRESH_DYNAMIC_BOUNDS, props);
}

void StageLogicMediator::addMover(Prop& prop)
{
    sendNotification(GameNotifications::ADD_MOVER, shared(prop));
}

void StageLogicMediator::removeMover(Prop& prop)
{
    sendNotification(GameNotifications::REMOVE_MOVER, shared(prop));
}

void StageLogicMediator::destroyHeldPickup()
{
    sendNotification(GameNotifications::DESTROY_HELD_PICKUP);
}

void StageLogicMediator::setAsideHeldPickup(std::string_view sound)
{
    sendNotification(GameNotifications::SET_ASIDE_HELD_PICKUP, std::string(sound));
}

void StageLogicMediator::dropCurrentPickup()
{
    sendNotification(GameNotifications::DROP_CURRENT_PICKUP);
}

void StageLogicMediator::receiveItem(std::string_view linkage)
{
    sendNotification(GameNotifications::RECEIVE_ITEM, std::string(linkage));
}

void StageLogicMediator::dropPickupFromPatrol(const Prop& patrol, std::string_view linkage)
{
    // Both the anchor and the drawn position are read now, so the drop starts from where the
    // patrol is at this call.
    sendNotification(GameNotifications::DROP_PICKUP, {std::string(linkage), patrol.anchor(), patrol.position()});
}

void StageLogicMediator::showResponse(std::string_view copyId, const Pickup* pickup)
{
    std::string text = getCopy("responses", copyId);
    if (pickup) {
        const PickupKind kind = gameModel().gameData.pickupKind(pickup->linkage());
        // Only the first placeholder is filled, and without a pickup it stays in the text. No
        // space is put between article and name, so the article must bring its own.
        text = replaceFirst(std::move(text), "{pickup}", kind.article + kind.displayName);
    }
    sendNotification(GameNotifications::SHOW_SIMPLE_RESPONSE, std::move(text));
}

void StageLogicMediator::clearHelp()
{
    sendNotification(GameNotifications::CLEAR_HELP);
}

void StageLogicMediator::showTutorialStep(const TutorialStepModel& step)
{
    // Drops the steps still waiting, so that an older one cannot appear over this one.
    _tweens.release();
    sendNotification(GameNotifications::SHOW_TUTORIAL_STEP, step);
    // Showing step 2 after step 4 leaves the record at 4.
    _script.tutorialStep = std::max(_script.tutorialStep, step.index);
}

void StageLogicMediator::showTutorialStepIn(double seconds, const TutorialStepModel& step)
{
    // Waiting steps do not cancel each other until one is shown: of two set for 1 and 3 seconds,
    // the first removes the second. The step is copied, as the caller's may be gone by then.
    _tweens.delayedCall(seconds, [this, step] { showTutorialStep(step); });
}

void StageLogicMediator::completeTutorialStep()
{
    sendNotification(GameNotifications::COMPLETE_TUTORIAL_STEP);
}

} // namespace vt
