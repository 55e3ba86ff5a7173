#pragma once

#include "game/VTGameBaseMediator.h"

namespace vt {

class Pickup;
class VTGameWorld;

/// Passes the script's and the host's notifications on to the world, and announces what happens in it.
class VTGameWorldMediator : public VTGameBaseMediator {
public:
    static constexpr std::string_view MEDIATOR_NAME = "VTGameWorldMediator";

    explicit VTGameWorldMediator(VTGameWorld& world);

    /// Cancels whatever the stage that is ending has scheduled.
    void cancelStageCalls() { _tweens.release(); }

    const GameData& gameData() const { return gameModel().gameData; }

    /// True while the second stage is still locked.
    bool firstTry() const;
    void scheduleTutorial();

    void sendHelpToken(std::shared_ptr<const ContextualHelpToken> token);
    void pickUpItem(const std::string& linkage);
    void handleCaughtByPatrol(const std::string& patrolLinkage, const Pickup* heldPickup);
    void playHitSounds(const std::string& projectileLinkage);
    void completeLevel();

private:
    void listenToScript();
    void listenToPlay();
    void startTutorial();
    void followPlayState();

    VTGameWorld& _world;
};

} // namespace vt
