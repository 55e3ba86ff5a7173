/*
 * Checks the path from level select through the splash into play, and what happens when a file is
 * late, missing or empty. Most tests launch the application, choose the first stage and then move
 * the clock in measured steps. The key is the order of MazeReady and LevelReady, which the fixture
 * overhears from the start: the first tells that the stage is built, the second that play begins.
 * Some tests send notifications themselves to stand for the end of a game or to ask for a new
 * splash.
 */
#include "core/proxies/StagesProxy.h"
#include "kelp/mvc/proxies/SoundProxy.h"
#include "platform/base/Strings.h"
#include "support/ScreensTest.h"

#include <gmock/gmock.h>

namespace vt::test {

namespace {

using namespace Notifications;
using testing::ElementsAre;
using testing::SizeIs;

class GameScreen : public ScreensTest {
protected:
    GameScreen() { overhear({MAZE_READY, LEVEL_READY}); }

    void enterSplash()
    {
        goToLevelSelect();
        chooseFirstStage();
    }

    void loadLevelDataInBackground()
    {
        std::string index = ScriptedHttp::content("assets/data/assets.xml").body;
        const std::string required = R"(type="data" required="yes")";
        // Drops the "required" mark from the first matching entry of the asset index, so that the
        // launch no longer waits for that file. If the index lacked this exact text, replace would
        // throw and the test would fail at once.
        host.http().serve("assets.xml", index.replace(index.find(required), required.size(), R"(type="data")"));
    }

    void expectTheErrorBoxToLeadBack()
    {
        player.waitFor("There was an error starting the game.");
        // Longer than the three seconds of the splash: its timer must not start a game behind the
        // error box.
        advance(5);
        player.press("OK");
        player.waitForScreen("SelectLevelView");
        EXPECT_EQ(timesHeard(LEVEL_READY), 0);
    }
};

TEST_F(GameScreen, PlayBeginsOnceTheStageIsReadyAndTheSplashHasStoodForThreeSeconds)
{
    open();
    enterSplash();
    advance(0.5);
    // Half a second in, the sheets are reported as ready, yet the splash keeps counting from its
    // own start: at 0.5 + 2.4 = 2.9 play has not begun, and 0.2 later it has.
    facade().sendNotification(SPRITESHEETS_READY);
    advance(2.4);
    EXPECT_THAT(heard(), ElementsAre("MazeReady"));
    EXPECT_TRUE(player.sees("Please Wait"));

    advance(0.2);
    EXPECT_THAT(heard(), ElementsAre("MazeReady", "LevelReady"));
    // The splash is still visible when play begins and needs this long to fade.
    advance(0.6);
    EXPECT_FALSE(player.sees("Please Wait"));
    // One printed line means that the game was created only once.
    EXPECT_THAT(host.printed("GameClass: VTGame"), SizeIs(1));
}

TEST_F(GameScreen, AnAssetThatIsStillOnItsWayIsWaitedFor)
{
    loadLevelDataInBackground();
    // The request stays open without an answer, which is neither success nor failure.
    host.http().hang("game_data.xml");
    open();
    enterSplash();
    // The three seconds of the splash are over, but a file still on its way must not count as an
    // error.
    advance(4);
    EXPECT_THAT(player.popovers(), testing::IsEmpty());

    host.http().answer("game_data.xml", ScriptedHttp::content("assets/data/game_data.xml"));
    tick(2);
    EXPECT_TRUE(host.hasPrinted("GameClass: "));
    ASSERT_TRUE(advanceUntil([this] { return timesHeard(MAZE_READY) > 0; }));
    // The splash time was used up while waiting, so play begins together with the finished stage
    // and no second wait is added.
    EXPECT_THAT(heard(), ElementsAre("MazeReady", "LevelReady"));
}

TEST_F(GameScreen, WhatCannotBeLoadedEndsInTheErrorBoxAndLevelSelect)
{
    // The same missing file is tried as a required one, during the launch, and as one loaded in
    // the background.
    for (const bool isInBackground : {false, true}) {
        if (isInBackground)
            loadLevelDataInBackground();
        host.http().fail("game_data.xml");
        open();
        enterSplash();
        expectTheErrorBoxToLeadBack();
    }

    // This file arrives and is valid XML but has nothing in it; that must end in the same error
    // box.
    host.http().serve("game_data.xml", "<game/>");
    open();
    enterSplash();
    expectTheErrorBoxToLeadBack();
}

TEST_F(GameScreen, AFinishedStageIsCountedOnceUnlocksTheNextAndReportsItsTime)
{
    overhear({TRACK_EVENT, SAVE_LEVEL_STATE, SAVE_SCORE, GET_LEADERBOARD, SHOW_POPOVER});
    for (const bool isSignedIn : {false, true}) {
        open({.isSignedIn = isSignedIn});
        if (isSignedIn)
            player.press("Continue");
        else
            goToLevelSelect();
        chooseFirstStage();
        player.waitForPlay();
        // The list may still hold events from the previous launch, so only the last one is looked
        // at.
        EXPECT_EQ(bodiesHeard(TRACK_EVENT).back(), "LevelStart/1");

        forgetHeard();
        facade().sendNotification(LEVEL_COMPLETE, 42);
        // A guest's time is not saved; the leaderboard is fetched instead. The popover comes last
        // in both cases.
        EXPECT_THAT(heard(), ElementsAre("TrackEvent", "SaveLevelState", isSignedIn ? "SaveScore" : "GetLeaderboard",
                                         "ShowPopover"));
        // One bit for each unlocked stage: the first, and the second that was just earned.
        EXPECT_EQ(proxy<StagesProxy>().getLevelState(), 0b11U);
        player.waitFor("You finished the level in 0:42");

        // A second report for the same game must change nothing, so the list still holds a single
        // completion.
        facade().sendNotification(LEVEL_COMPLETE, 43);
        EXPECT_THAT(bodiesHeard(TRACK_EVENT), ElementsAre("LevelComplete/1"));
    }
}

TEST_F(GameScreen, ANewSplashGetsItsFullTimeAndStartsTheStageOnce)
{
    open();
    goIntoFirstStage();
    facade().sendNotification(LEVEL_COMPLETE, 42);
    advance(2);

    forgetHeard();
    facade().sendNotification(SHOW_SPLASH);
    facade().sendNotification(START_GAME);
    // Just short of three seconds counted from the new splash; time left over from the earlier one
    // must not shorten it.
    advance(2.9);
    EXPECT_THAT(heard(), ElementsAre("MazeReady"));
    // Long enough for a second start to show up if two timers were running.
    advance(5);
    EXPECT_THAT(heard(), ElementsAre("MazeReady", "LevelReady"));
}

TEST_F(GameScreen, TheSplashTakesPressesUntilPlayBeginsAndNotWhileItFades)
{
    open();
    enterSplash();
    ASSERT_TRUE(advanceUntil([this] { return host.hasPrinted("GameClass: "); }));
    // The game exists already and so does its pause button, but the splash above it takes the
    // presses.
    EXPECT_FALSE(player.canPress(Player::PAUSE)) << "under the splash";

    ASSERT_TRUE(advanceUntil([this] { return timesHeard(LEVEL_READY) > 0; }));
    // Play has begun, so the fading splash must let presses through even though it can still be
    // seen.
    EXPECT_TRUE(player.sees("Please Wait")) << "the splash is still fading";
    EXPECT_TRUE(player.canPress(Player::PAUSE)) << "while the splash fades";
    player.press(Player::PAUSE);
    EXPECT_THAT(player.popovers(), ElementsAre("PausePopover"));

    player.press("Resume Play");
    advance(1);
    facade().sendNotification(SHOW_SPLASH);
    tick();
    EXPECT_FALSE(player.canPress(Player::PAUSE)) << "under a new splash";
}

TEST_F(GameScreen, TheSoundFollowsTheToggleAlsoWhenAFingerSlidesOffIt)
{
    for (const Edition edition : {Edition::WebPage, Edition::Phone}) {
        open({.edition = edition});
        goIntoFirstStage();
        // Sound is on after each launch: the first press mutes it and the second brings it back.
        for (const bool isMuted : {true, false}) {
            player.press("SoundToggleButton");
            EXPECT_EQ(proxy<SoundProxy>().isMuted(), isMuted);
        }
    }

    // The application of the last round, the phone edition, is still open with its sound on.
    touchDown(player.find("SoundToggleButton"));
    EXPECT_TRUE(proxy<SoundProxy>().isMuted());
    touchMove({500, 300});
    // The finger is lifted away from the button. The toggle already took effect on touch, so
    // sliding off takes it back.
    touchUp({500, 300});
    EXPECT_FALSE(proxy<SoundProxy>().isMuted());
}

} // namespace

} // namespace vt::test
