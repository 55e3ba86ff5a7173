/*
 * Connects the game world to the notification system in both directions. The constructor
 * subscribes to the script's and the host's notifications, whose handlers mostly forward to one
 * method of the world, while the public methods turn events into notifications and sounds. Some
 * notifications sent here, such as DISABLE_BROTHER and END_PATROL_PUNISHMENT, are also heard here,
 * so their effect on the world comes back through the subscriptions. Delayed steps run on the
 * inherited _tweens, so cancelStageCalls() drops a pending tutorial, fall sound or end of
 * punishment together.
 */
#include "game/world/VTGameWorldMediator.h"

#include "core/proxies/StagesProxy.h"
#include "game/assets/GameSFX.h"
#include "game/world/VTGameWorld.h"

namespace vt {

namespace {

constexpr double PUNISHMENT_SECONDS = 3;
constexpr double FALL_SOUND_DELAY = 0.3;
constexpr double TUTORIAL_DELAY = 1;

} // namespace

VTGameWorldMediator::VTGameWorldMediator(VTGameWorld& world)
    : VTGameBaseMediator(MEDIATOR_NAME, &world)
    , _world(world)
{
    listenToScript();
    listenToPlay();
}

void VTGameWorldMediator::listenToScript()
{
    using Names = GameNotifications;
    // The bounds are refreshed a frame after the request, not inside it, and a stage that ends in
    // between cancels the refresh.
    on(Names::REFRESH_DYNAMIC_BOUNDS, [this] { _tweens.callAfterFrames(1, [this] { _world.refreshBounds(); }); });
    on(Names::ADD_MOVER, [this](const std::shared_ptr<Prop>& prop) { _world.addMover(*prop); });
    on(Names::REMOVE_MOVER, [this](const std::shared_ptr<Prop>& prop) { _world.removeMover(*prop); });
    on(Names::PLAY_PLAYER_ANIMATION, [this](const std::string& id) { _world.playPlayerAnimation(id); });
    on(Names::RECEIVE_ITEM, [this](const std::string& linkage) { _world.hand().receiveItem(linkage); });
    on(Names::DESTROY_HELD_PICKUP, [this] { _world.hand().destroyHeldPickup(); });
    on(Names::SET_ASIDE_HELD_PICKUP, [this](const std::string& sound) { _world.hand().setAsideHeldPickup(sound); });
    on(Names::DROP_CURRENT_PICKUP, [this] { _world.dropCurrentPickup(); });
    on(Names::DROP_PICKUP, [this](const PickupDrop& drop) { _world.dropPickup(drop); });
    on(Names::SHOW_TUTORIAL_STEP, [this](const TutorialStepModel& step) { _world.highlightTutorialStep(step); });
    on(Names::COMPLETE_TUTORIAL_STEP, [this] { _world.completeTutorialStep(); });
}

void VTGameWorldMediator::listenToPlay()
{
    on(Notifications::PAUSE_GAME, [this] { followPlayState(); });
    on(Notifications::RESUME_GAME, [this] { followPlayState(); });
    on(Notifications::LEVEL_COMPLETE, [this] { followPlayState(); });
    on(GameNotifications::END_PATROL_PUNISHMENT, [this] { _world.resetPlayerPosition(); });
    on(GameNotifications::DISABLE_BROTHER, [this](const std::string& linkage) { _world.disableBrother(linkage); });
}

// Works from the model's state, not from which notification came, so a RESUME_GAME that arrives
// after the level is complete still leaves the world paused. The model must therefore be up to
// date before the notification is sent.
void VTGameWorldMediator::followPlayState()
{
    const PlayState& play = gameModel().play;
    if (play.isPaused() || play.isComplete())
        _world.pause();
    else
        _world.unpause();
}

bool VTGameWorldMediator::firstTry() const
{
    // Without a stages proxy the answer is false, the same as when the stage is unlocked.
    const StagesProxy* stages = getStagesProxy();
    return stages && !stages->isUnlocked({0, 1});
}

void VTGameWorldMediator::scheduleTutorial()
{
    _tweens.delayedCall(TUTORIAL_DELAY, [this] { startTutorial(); });
}

void VTGameWorldMediator::startTutorial()
{
    sendNotification(GameNotifications::ACTIVATE_TUTORIAL);
    sendNotification(GameNotifications::SHOW_TUTORIAL_STEP,
                     {getTutorialText(VTGameUI::isMobile() ? "tut_movement_mobile" : "tut_movement_web")});
}

void VTGameWorldMediator::sendHelpToken(std::shared_ptr<const ContextualHelpToken> token)
{
    sendNotification(GameNotifications::SHOW_INTERACTION_HELP, std::move(token));
}

void VTGameWorldMediator::pickUpItem(const std::string& linkage)
{
    sendNotification(GameNotifications::PICK_UP_ITEM, linkage);
}

// Has three outcomes: nothing once the level is complete, a distraction spent on the patrol, or
// else the punishment. A null heldPickup leads to the punishment.
void VTGameWorldMediator::handleCaughtByPatrol(const std::string& patrolLinkage, const Pickup* heldPickup)
{
    if (gameModel().play.isComplete())
        return;

    // heldPickup is read only before DESTROY_HELD_PICKUP goes out, since the handler above has the
    // hand destroy what it holds.
    if (heldPickup && heldPickup->isDistraction()) {
        playSound(heldPickup->linkage() == "PickupChamomile" ? GameSFX::DRINK_SOUND : GameSFX::EATING_SOUND);
        sendNotification(GameNotifications::DISABLE_BROTHER, patrolLinkage);
        sendNotification(GameNotifications::DESTROY_HELD_PICKUP);
        return;
    }

    // Keeps what stands before "Spritesheet", so "GuardSpritesheet" becomes "Guard". A linkage
    // without that word is passed whole, since find() then gives npos.
    sendNotification(GameNotifications::START_PATROL_PUNISHMENT,
                     patrolLinkage.substr(0, patrolLinkage.find("Spritesheet")));
    // The player's position is reset only when this call fires, through the handler in
    // listenToPlay().
    _tweens.delayedCall(PUNISHMENT_SECONDS, [] { sendNotification(GameNotifications::END_PATROL_PUNISHMENT); });
    playSound(GameSFX::DEFEAT_SOUND);
}

void VTGameWorldMediator::playHitSounds(const std::string& projectileLinkage)
{
    playSound(projectileLinkage == "PropUnderwearProjectile" ? GameSFX::HIT_SOUND : GameSFX::WHOOSH_SOUND);
    _tweens.delayedCall(FALL_SOUND_DELAY, [this] { playSound(GameSFX::FALL_SOUND); });
}

void VTGameWorldMediator::completeLevel()
{
    playSound(GameSFX::VICTORY_SOUND);
    sendNotification(GameNotifications::CLEAR_HELP);
    // This also reaches followPlayState(), which pauses the world if the model counts the level as
    // complete by then.
    sendNotification(Notifications::LEVEL_COMPLETE, gameModel().elapsedTime);
}

} // namespace vt
