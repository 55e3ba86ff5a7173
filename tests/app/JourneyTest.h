#pragma once

#include "core/model/StageId.h"
#include "support/ScreensTest.h"

namespace vt {
class VTSceneGame;
}

namespace vt::test {

/// A fixture for long ways through the whole application, by input alone.
class JourneyTest : public ScreensTest {
protected:
    static constexpr std::string_view LEVEL_SELECT = "SelectLevelView";
    static constexpr std::string_view START_UP_ERROR = "There was an error starting the game.";

    /// From now on the game server says that every stage is unlocked.
    void unlockEveryStageOnTheServer();

    /// Starts a run for a player who is signed in, and goes on to level select.
    void resumeAtLevelSelect(Launch options);

    /// From level select until the game screen is asked for. The venue must need no introduction.
    void chooseStage(StageId id);

    /// Whether the stage has a walkthrough yet.
    static bool hasWalkthrough(int index);

    /// Plays the selected stage by its walkthrough once its splash has gone, until the trophy shows.
    void winStage();

    /// From wherever the player is, by the buttons that lead out. Throws when there is no way.
    void returnToLevelSelect();

    /// Does all of drawing a frame that needs no GPU.
    static void paint();

    /// None outside the game screen.
    static const VTSceneGame* scene();
    static bool isPlaying();

    static StageId selection();
};

/// For the names of tests.
std::string editionName(Edition edition);

} // namespace vt::test
