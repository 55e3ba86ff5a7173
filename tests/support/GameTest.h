#pragma once

#include "game/VTGame.h"
#include "game/hud/GameHUD.h"
#include "game/script/StageLogic.h"
#include "game/world/VTGameWorld.h"
#include "support/ApplicationTest.h"

namespace vt::test {

/// Which stage to play, and on what: `play({.index = 4, .launch = {.edition = Edition::Phone}})`.
struct StageChoice {
    int index = 0;
    Launch launch;
    /// With the second stage still locked, so that the first runs its tutorial.
    bool isFirstTry = false;
    /// In place of the shipped level data, unless empty.
    std::string levelData;
};

/// A fixture that starts the real application, hosts the game module as the game screen does, and plays a stage. It
/// lets a test read everything, and act only through input and the host's notifications.
class GameTest : public ApplicationTest {
protected:
    /// Loads the stage and starts play. Throws, with the logged errors, when the load fails.
    void play(const StageChoice& choice = {});

    /// The steps of that: starting the application; making the module; waiting until its stage is assembled and has
    /// its background (false, or a throw, for "GameFailed"); and "LevelReady".
    void startApplication(const StageChoice& choice);
    void hostModule();
    [[nodiscard]] bool awaitLoad();
    void requireLoad();
    void startPlay();

    /// Plays another stage, or the same again, in the running module.
    void reload(int index);
    /// Only the "StartGame" of that.
    void beginReload(int index);
    void releaseModule();

    void pauseGame() { facade().sendNotification(Notifications::PAUSE_GAME); }
    void resumeGame() { facade().sendNotification(Notifications::RESUME_GAME); }

    /// Holds the key for that long.
    void hold(Key key, double seconds);
    /// The space bar, or on a phone a tap.
    void act();

    const VTSceneGame& scene() const;
    const VTGameWorld& world() const;
    const GameHUD& hud() const;

    bool isRunning() const;
    /// The heroine's, in level units.
    Point position() const { return world().collisions().playerPosition(); }
    const CollisionMap& collisionMap() const { return world().collisions().collisionMap(); }
    /// Linkages; empty for nothing. The candidate is what act() would act on.
    std::string heldItem() const;
    std::string candidate() const;

    /// The last in level order whose interaction id, or else whose linkage, is the name. Throws when there is none.
    const Prop& prop(std::string_view name) const;
    const Pickup& pickup(std::string_view linkage) const;
    std::vector<const PatrollingProp*> patrols() const;

    int clockSeconds() const;
    /// What the help tab and the tutorial's popup say; empty while they are away.
    std::string helpText() const;
    std::string tutorialText() const;
    static std::string response(std::string_view id);
    int timesPlayed(std::string_view sound);

    /// Since the stage was loaded.
    int timesCaught() const { return timesHeard(GameNotifications::START_PATROL_PUNISHMENT); }
    std::optional<int> finishingTime() const;
    std::vector<int> tutorialSteps() const;

private:
    static void selectStage(int index);

    std::weak_ptr<VTGame> _game;
};

} // namespace vt::test
