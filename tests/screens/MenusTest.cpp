/*
 * Checks the screens outside play: the preloader, the title screen, the help pages and level
 * select. A test launches the application with a given edition and sign-in state, presses buttons
 * by name and compares the screens, the music and the notifications overheard by the fixture.
 * Several tests press twice or press a remembered place, since a screen stays visible while it
 * leaves and must not react again. The progress bar is driven directly by notifications, without
 * real loading.
 */
#include "controls/widgets/ProgressBar.h"
#include "core/Views.h"
#include "core/proxies/LeaderboardProxy.h"
#include "core/proxies/StagesProxy.h"
#include "kelp/mvc/commands/LoadAssetCommand.h"
#include "screens/views/PreloaderView.h"
#include "screens/views/WelcomeView.h"
#include "support/ScreensTest.h"

#include <gmock/gmock.h>

#include <cmath>

namespace vt::test {

namespace {

using namespace Notifications;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

class Menus : public ScreensTest {
protected:
    // Overheard from the start, so that the launch itself is recorded; tests that care only about
    // later steps call forgetHeard first.
    Menus() { overhear({INITIALIZE, SHOW_VIEW, SHOW_POPOVER, GET_STATE_LOCAL, START_BACKGROUND_ANIMATION}); }

    // Names of the buttons that Player lists at this moment. An empty result is how tests see that
    // a screen accepts no presses.
    static std::vector<std::string> buttonNames()
    {
        std::vector<std::string> names;
        for (const auto& button : Player::buttons())
            names.push_back(button.name);
        return names;
    }
};

TEST_F(Menus, ThePreloaderStartsTheApplicationAndAddsUpItsSteps)
{
    // Only begins the launch, so that the preloader can be observed before the application has
    // moved on.
    beginLaunch({.edition = Edition::Phone, .withScreens = true});
    player.waitForScreen("PreloaderView");
    const auto& preloader = *facade().retrieveMediator("Preloader")->viewComponent<PreloaderView>();
    // The bar is the preloader's last child. The cast to a reference throws if another kind of
    // object stands there, so a change of layout fails here.
    const auto& bar = dynamic_cast<const ProgressBar&>(*preloader.children().back());

    // Progress reported before the steps have their weights must leave the bar at 0.
    facade().sendNotification(ASSET_PROGRESS, {0.7, "Early"});
    EXPECT_EQ(bar.percent(), 0);
    for (const double weight : {0.01, 0.02, 0.5})
        facade().sendNotification(SET_INIT_STEP_VALUE, weight);
    // The weights add up to 0.53, and the last one, 0.5, belongs to the step in progress. Half of
    // it gives 0.01 + 0.02 + 0.25 = 0.28. A fraction that is not a number counts as nothing,
    // leaving 0.03, and a full step gives 0.53.
    for (const auto& [fraction, percent] : {std::pair{0.5, 0.28}, {std::nan(""), 0.03}, {1, 0.53}}) {
        facade().sendNotification(ASSET_PROGRESS, {fraction, "Game"});
        EXPECT_DOUBLE_EQ(bar.percent(), percent);
    }

    // The application is not initialized during the preloader's first 0.9 seconds, even with its
    // steps reported.
    advance(0.9);
    EXPECT_THAT(heard(), IsEmpty());
    player.waitForScreen("WelcomeView");
    EXPECT_THAT(heard(), ElementsAre("Initialize", "StartBackgroundAnimation"));
    EXPECT_FALSE(facade().hasMediator("Preloader"));
}

TEST_F(Menus, TheTitleScreensButtonsAndTheLengthOfItsExitDependOnThePlayerAndTheSetting)
{
    struct Case {
        Launch launch;
        std::vector<std::string> buttons;
        double exitTime;
    };
    // A guest on the web page has the longest exit. Being signed in takes off 0.05 and so does the
    // phone edition, which has no store buttons; both together give 1.6.
    const std::vector<Case> cases{
        {{}, {"Sign in with Facebook", "Play as a guest", "iOS", "Android"}, 1.7},
        {{.isSignedIn = true}, {"Continue", "iOS", "Android"}, 1.65},
        {{.edition = Edition::Phone}, {"Sign in with Facebook", "Play as a guest"}, 1.65},
        {{.edition = Edition::Phone, .isSignedIn = true}, {"Continue"}, 1.6},
    };
    for (const Case& expected : cases) {
        open(expected.launch);
        advance(1.5);
        // After 1.5 seconds the buttons are still coming in and cannot be pressed; after 3 they
        // can.
        EXPECT_THAT(buttonNames(), IsEmpty());
        advance(1.5);
        EXPECT_THAT(buttonNames(), UnorderedElementsAreArray(expected.buttons));
        // Asking for the length also starts the exit, so this must be the last step of a round.
        EXPECT_DOUBLE_EQ(facade().retrieveMediator("WelcomeView")->viewComponent<WelcomeView>()->animateOut(),
                         expected.exitTime);
    }
}

TEST_F(Menus, ACancelledSignInLeavesTheTitleScreenAsItWas)
{
    open();
    host.social().acceptsSignIn = false;
    player.press("Sign in with Facebook");
    advance(3);
    // No change of screen was asked for, and the same button must still work for the second
    // attempt.
    EXPECT_EQ(timesHeard(SHOW_VIEW), 0);

    host.social().acceptsSignIn = true;
    player.press("Sign in with Facebook");
    player.waitForScreen("IntroView");
}

TEST_F(Menus, ContinueLeadsToLevelSelectAndTheCloudsGoEvenAfterADoubleClick)
{
    for (const int clicks : {1, 2}) {
        open({.isSignedIn = true});
        forgetHeard();
        // The second press of the double click comes after the screen has begun to leave.
        for (int click = 0; click < clicks; ++click)
            player.press("Continue");
        advance(3);

        EXPECT_THAT(player.screens(), ElementsAre("SelectLevelView"));
        EXPECT_TRUE(player.canPress("Play"));
        // A signed-in player does not load the state stored on the device; a guest does, as the
        // help page test shows.
        EXPECT_EQ(timesHeard(GET_STATE_LOCAL), 0);
        // Exactly one copy of the music plays, so the double click has not started it twice.
        EXPECT_THAT(host.sound().playing("TeaShopMusic"), SizeIs(1));
    }
}

TEST_F(Menus, SkipBecomesStartForGoodOnTheLastHelpPage)
{
    open();
    forgetHeard();
    player.press("Play as a guest");
    EXPECT_THAT(heard(), ElementsAre("GetStateLocal", "ShowView"));
    // Three steps from page 1 to page 4. "Skip" must be there on the first three pages; -1 picks
    // the last arrow, which leads forward.
    for (int page = 1; page < 4; ++page) {
        player.find("Skip");
        player.press(Player::ARROW, -1);
    }
    // Goes back a page from the last one. The button must keep the name "Start", which is then
    // pressed.
    player.press(Player::ARROW);
    EXPECT_THAT(player.screens(), ElementsAre("IntroView"));

    player.press("Start");
    player.waitForScreen("SelectLevelView");
}

TEST_F(Menus, TheMusicAndTheLeaderboardFollowTheVenueOnShow)
{
    open();
    goToLevelSelect();
    // Stages count from 0 here, so 1 appears as "Level 2" in the title of the leaderboard.
    proxy<LeaderboardProxy>().setCurrentStage(1);
    // Two venues forward; both the music and the leaderboard must follow the venue on show,
    // although no stage there was chosen.
    player.press(Player::ARROW, -1);
    player.press(Player::ARROW, -1);

    EXPECT_THAT(host.sound().playing("CourthouseMusic"), SizeIs(1));
    player.press("LeaderboardButton");
    player.waitFor("The Courthouse - Level 2");
}

TEST_F(Menus, OnlyTheFirstStageOfAVenueWhoseSecondIsLockedIsIntroduced)
{
    struct Case {
        unsigned unlocked;
        int card;
        std::string_view view;
    };
    // One bit per stage, the lowest for the first. With 0b101 the second stage is locked: card 0
    // leads to the introduction but card 2 straight into the game. With 0b011 the second is open,
    // so card 0 needs no introduction.
    for (const Case& expected : {Case{0b101, 0, Views::GAME_INFO}, {0b101, 2, Views::GAME}, {0b011, 0, Views::GAME}}) {
        open();
        proxy<StagesProxy>().unlockStages(expected.unlocked);
        goToLevelSelect();
        forgetHeard();
        // Cards are labelled from 1 and numbered from 0.
        player.press(std::to_string(expected.card + 1));
        advance(1);

        EXPECT_THAT(bodiesHeard(SHOW_VIEW), ElementsAre(expected.view));
        EXPECT_EQ(proxy<StagesProxy>().getSelectedStageId(), expected.card);
    }
}

TEST_F(Menus, AScreenThatHasBegunToLeaveTakesNoFurtherPress)
{
    const auto pressTwice = [this](std::string_view name) {
        // The place is looked up once, because the button can no longer be found after the first
        // press.
        const Point place = player.find(name);
        player.pressAt(place);
        EXPECT_THAT(buttonNames(), IsEmpty());
        player.pressAt(place);
    };
    open({.edition = Edition::Phone});
    goToLevelSelect();
    forgetHeard();
    pressTwice("Play");
    player.waitForScreen("GameInfoView");
    pressTwice("Play");

    const Point pause = player.find(Player::PAUSE);
    // The bit of the second stage, so that its card can be pressed further down.
    proxy<StagesProxy>().unlockStages(0b10);
    facade().sendNotification(SHOW_VIEW, Views::SELECT_LEVEL);
    // The game is leaving. A press where the pause button stood must open no popover, which the
    // last line checks.
    player.pressAt(pause);
    player.waitForScreen("SelectLevelView");
    pressTwice("2");
    player.waitForPlay();

    // Four changes of screen for three double presses and one direct request: no press counted
    // twice.
    EXPECT_THAT(bodiesHeard(SHOW_VIEW), ElementsAre("GameInfo", "Game", "SelectLevel", "Game"));
    EXPECT_EQ(timesHeard(SHOW_POPOVER), 0);
}

} // namespace

} // namespace vt::test
