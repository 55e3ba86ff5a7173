#include "core/Settings.h"
#include "devserver/DevServer.h"
#include "hosts/common/StandInSocialExtension.h"
#include "support/ScreensTest.h"
#include "walkthroughs/stages/Walkthroughs.h"

#include <gmock/gmock.h>

namespace vt::test {

namespace {

using namespace Notifications;
using testing::ElementsAre;
using testing::IsEmpty;

/// The whole application on the development server, worked by pointer, touch and keys alone.
class Flow : public ScreensTest, public testing::WithParamInterface<Edition> {
protected:
    // The server member is built before this body runs, so its port is known here. Listening
    // begins before the application opens, so that nothing sent during the launch is missed.
    Flow()
    {
        host.usePort(_server->port());
        host.http().restore(UNLOCKED_PATH);
        host.http().useRealNetwork();
        overhear({TRACK_EVENT, LEVEL_COMPLETE});
        open({.edition = GetParam()});

        // A page signs in through a script of the browser's, for which the scripted network stands in.
        if (GetParam() == Edition::Phone) {
            _extension.emplace(Settings::get("SocialStandInUrl"), host.http(), host.storage(), _completions,
                               [] { return "Robin Vale"; });
            host.setSocialExtension(*_extension);
        }
    }

    // Runs before the members are destroyed, so the server, the completion queue and the extension
    // still exist during the restart.
    ~Flow() override { restart(); }

    void stopServer() { _server.reset(); }

    void winStage(double idleSeconds = 0)
    {
        player.waitForPlay();
        Autopilot orla(host, [this] { tick(); });
        // Idle time is spent before the walkthrough and lengthens the result, so a test can make
        // one win slower than another.
        orla.wait(idleSeconds);
        WALKTHROUGHS.front().play(orla);
        orla.finish();
        player.waitFor("You finished the level in");
    }

    void expectToLeadTheLeaderboard()
    {
        player.press("Leaderboard");
        player.waitFor("Your rank in this level is #1");
        // The leaderboard cuts the surname to its initial.
        player.waitFor("Robin V.");
        EXPECT_TRUE(player.sees("(it's you!)"));
        player.press("CloseButton");
    }

private:
    std::optional<devserver::DevServer> _server{std::in_place,
                                                devserver::DevServer::Options{.settings = host.settings().serialize()}};
    // Declared before the extension, which is handed this queue; members are destroyed in reverse
    // order, so the queue outlives it.
    CompletionQueue _completions;
    std::optional<StandInSocialExtension> _extension;
};

TEST_P(Flow, AGuestGoesFromTheTitleToTheTrophyPlaysAgainAndQuits)
{
    player.press("Play as a guest");
    player.waitFor("How To Play");
    player.press("Skip");
    player.waitForScreen("SelectLevelView");
    player.press("Play");
    player.waitFor("Your Strategy");
    player.press("Play");
    winStage();
    EXPECT_TRUE(player.sees("Fantastic!"));

    player.press("Play again");
    player.press(Player::PAUSE);
    player.press("Resume Play");
    // The first pause was only resumed and leaves no tracked event; this one goes through the help
    // page and both answers to the question about quitting.
    player.press(Player::PAUSE);
    player.press("How to Play");
    player.waitFor("Your Strategy");
    player.press("Close");
    player.press("Quit the Game");
    player.press("No");
    // Works only if "No" has led back to the pause menu.
    player.press("Quit the Game");
    player.press("Yes");
    player.waitForScreen("SelectLevelView");

    EXPECT_TRUE(player.canPress("2"));
    // Winning the first stage unlocks the second and no more.
    EXPECT_FALSE(player.canPress("3"));
    // Opening the help once is tracked once, and a refused quit is not tracked: only the final
    // "Yes" gives "LevelQuit/1".
    EXPECT_THAT(bodiesHeard(TRACK_EVENT),
                ElementsAre("LevelStart/1", "LevelComplete/1", "LevelStart/1", "ViewHelp", "LevelQuit/1"));
    EXPECT_THAT(host.printed("[ERROR]"), IsEmpty());
}

TEST_P(Flow, APlayerSignsInFromTheTitleAndBeatsTheirOwnTime)
{
    player.press("Sign in with Facebook");
    player.press("Skip");
    player.waitForScreen("SelectLevelView");
    chooseFirstStage();
    // A slow first win, so that the second one without the idle time has a record to beat.
    winStage(20);
    expectToLeadTheLeaderboard();
    // There is no earlier time to compare with after the first win.
    EXPECT_FALSE(player.sees("best score"));

    player.press("Play again");
    winStage();
    player.waitFor("You beat your best score by 0:");
}

TEST_P(Flow, AGuestSignsInFromTheTrophyAndTheTimeIsPosted)
{
    goIntoFirstStage();
    winStage();
    EXPECT_FALSE(player.canPress("Share"));
    // The win came before signing in. Its time must be posted afterwards, or the leaderboard would
    // not show the player at the top.
    player.press("Sign in with Facebook");
    player.find("Share");
    expectToLeadTheLeaderboard();

    player.press("Play again");
    // Now the slower run comes second, so the posted guest time stays the best.
    winStage(20);
    player.waitFor("Your best score is still 0:");
}

TEST_P(Flow, AGuestSignsInFromTheLeaderboardAndTheTimeIsPosted)
{
    goIntoFirstStage();
    winStage();
    player.press("Leaderboard");
    // The guest's win is not on the board, which shows that the time seen later was posted by
    // signing in.
    player.waitFor("No results for this level.");
    player.press("Friends");
    player.press("Sign in with Facebook");
    // Closing the leaderboard must reveal a trophy that has changed along with the sign-in: it
    // offers to share and no longer to sign in.
    player.press("CloseButton");

    player.find("Share");
    EXPECT_FALSE(player.canPress("Sign in with Facebook"));
    expectToLeadTheLeaderboard();
}

TEST_P(Flow, WithTheServerDownAGuestPlaysOn)
{
    // The application has already been launched by the constructor, so it loses the server in the
    // middle of a session.
    stopServer();
    goIntoFirstStage();
    winStage();
    player.press("Leaderboard");
    player.waitFor("Could not get scores.");
    player.press("CloseButton");

    // The failed leaderboard must not block the way on: the second stage unlocks and starts
    // without the server.
    player.press("Continue");
    player.waitForPlay();
    EXPECT_EQ(bodiesHeard(TRACK_EVENT).back(), "LevelStart/2");
}

// The last argument names the runs by edition; without it they would only be numbered.
INSTANTIATE_TEST_SUITE_P(InBothSettings, Flow, testing::Values(Edition::WebPage, Edition::Phone),
                         [](const auto& run) { return run.param == Edition::Phone ? "Phone" : "WebPage"; });

} // namespace

} // namespace vt::test
