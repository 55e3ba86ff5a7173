/*
 * Subscribes to the game's notifications in the constructor and passes them on to the HUD, and
 * looks up display names for it in the game data. The handlers hold the HUD by reference, so they
 * must not outlive it; GameHUD::release() releases this mediator for its part.
 */
#include "game/hud/GameHUDMediator.h"

#include "game/hud/GameHUD.h"

namespace vt {

GameHUDMediator::GameHUDMediator(GameHUD& hud)
    : VTGameBaseMediator(MEDIATOR_NAME, &hud)
{
    using Names = GameNotifications;
    on(Names::START_PATROL_PUNISHMENT, [&hud](const std::string& brother) {
        // Must be matched by the RESUME_GAME below, which goes out when the punishment ends.
        sendNotification(Notifications::PAUSE_GAME);
        hud.showPatrolPunishment(brother);
    });
    on(Names::END_PATROL_PUNISHMENT, [&hud] {
        sendNotification(Notifications::RESUME_GAME);
        hud.hidePatrolPunishment();
    });

    on(Names::SHOW_INTERACTION_HELP, [&hud](const GameHUD::Token& token) { hud.updateHelpText(token); });
    on(Names::SHOW_SIMPLE_RESPONSE, [&hud](const std::string& text) {
        // Wrapping the text in a token sends it down the same path as an offer, so it too waits
        // for a tab that is showing.
        hud.updateHelpText(std::make_shared<ContextualHelpToken>(ContextualHelpToken{text}));
    });
    on(Names::CLEAR_HELP, [&hud] { hud.clearHelp(); });

    on(Names::PICK_UP_ITEM, [&hud](const std::string& linkage) { hud.updateHeldItem(linkage); });
    // Emptying the hand leaves the swap slot as it is; only a new item pushes the old one there.
    on(Names::DESTROY_HELD_PICKUP, [&hud] { hud.updateHeldItem({}); });
    on(Names::SET_ASIDE_HELD_PICKUP, [&hud] { hud.updateHeldItem({}); });

    // The clock stays hidden until clearHelp() shows it again.
    on(Names::ACTIVATE_TUTORIAL, [&hud] { hud.hideClock(); });
    on(Names::SHOW_TUTORIAL_STEP, [&hud](const TutorialStepModel& step) { hud.showTutorialStep(step); });
    on(Names::COMPLETE_TUTORIAL_STEP, [&hud] { hud.completeTutorialStep(); });
}

std::string GameHUDMediator::getPickupName(std::string_view linkage) const
{
    return gameModel().gameData.pickupKind(linkage).displayName;
}

std::string GameHUDMediator::getPropName(std::string_view linkage) const
{
    return gameModel().gameData.propName(linkage);
}

} // namespace vt
