// A developer's walk past every screen, popover and stage state, in each setting. It writes one picture of each into
// build/tour/SETTING/ for a person to look at; it checks nothing beyond being able to get there.

#include "core/Popovers.h"
#include "core/Views.h"
#include "core/model/StageId.h"
#include "core/proxies/StagesProxy.h"
#include "game/GameNotifications.h"
#include "game/VTGameMediator.h"
#include "game/VTSceneGame.h"
#include "game/hud/GameHUD.h"
#include "platform/base/Strings.h"
#include "support/ScreensTest.h"
#include "walkthroughs/autopilot/Autopilot.h"

#include <filesystem>
#include <iostream>

namespace vt::test {

namespace {

using namespace Notifications;

// One way of running the whole tour; the name is also the folder its pictures go to.
struct Setting {
    const char* name;
    Edition edition;
    int width;
    int height;
};

const Setting SETTINGS[] = {
    {"web-960x550", Edition::WebPage, 960, 550},
    {"phone-1136x640", Edition::Phone, 1136, 640},
    {"phone-2048x1536", Edition::Phone, 2048, 1536},
};

/// Long enough for any entry, page turn or popover to come to rest.
constexpr double SETTLE_SECONDS = 1.5;

// The id 1001 is that of ScriptedSocial's default player, so both lists hold a row for the one who
// signs in. Ranks count within their list: the score 61 is second among all and first among
// friends.
constexpr const char* LEADERBOARD_ROWS = R"({"Success": true,
    "GlobalLeaderboard": [
        {"Rank": 1, "Name": "Ida Marsh", "Score": 48, "FacebookID": "77"},
        {"Rank": 2, "Name": "Robin Vale", "Score": 61, "FacebookID": "1001"},
        {"Rank": 3, "Name": "Theodora Winterbottom-Lane", "Score": 75, "FacebookID": "78"},
        {"Rank": 4, "Name": "Sam", "Score": 102, "FacebookID": "79"},
        {"Rank": 5, "Name": "Pip Okafor", "Score": 3599, "FacebookID": "80"}],
    "FriendsLeaderboard": [
        {"Rank": 1, "Name": "Robin Vale", "Score": 61, "FacebookID": "1001"},
        {"Rank": 2, "Name": "Sam", "Score": 102, "FacebookID": "79"}]})";

// Each test runs once for every entry of SETTINGS. The number that starts a picture's name keeps
// related screens together in the folder, whichever test took them.
class Tour : public ScreensTest, public testing::WithParamInterface<Setting> {
protected:
    Tour()
    {
        // Needed before a test opens the leaderboard, since a server address without a rule counts
        // as unreachable.
        host.http().serve("/leaderboard/", LEADERBOARD_ROWS);
        std::filesystem::create_directories(folder());
    }

    static std::string folder() { return std::string(VOSTRAND_SOURCE_DIR) + "/build/tour/" + GetParam().name; }

    // open() switches the screens on by itself, but some tests hand this to beginLaunch(), so it
    // is set here too.
    Launch launch(bool isSignedIn = false) const
    {
        return {.edition = GetParam().edition,
                .width = GetParam().width,
                .height = GetParam().height,
                .isSignedIn = isSignedIn,
                .withScreens = true};
    }

    bool isPhone() const { return GetParam().edition == Edition::Phone; }

    /// Lets things settle, then writes the picture and says what could be pressed on it.
    void shoot(const std::string& name, double settle = SETTLE_SECONDS)
    {
        // A caller gives a shorter time where the thing to be seen would be gone after the usual
        // one, and a longer one where more has to come to rest.
        advance(settle);
        screenshot(folder() + "/" + name + ".png");
        std::vector<std::string> names;
        for (const auto& button : Player::buttons())
            names.push_back(button.name);
        std::cout << GetParam().name << '/' << name << ": " << join(names, ", ") << '\n';
    }

    // Each stage has its bit in the mask, so a mask of 5 opens those of bits 0 and 2. The tests
    // call this before they launch, so that the rule is there when the progress is asked for.
    void unlockOnTheServer(unsigned mask)
    {
        host.http().serve(UNLOCKED_PATH, R"({"Success": true, "Level": )" + std::to_string(mask) + '}');
    }

    static StagesProxy& stages() { return proxy<StagesProxy>(); }
    static int venueCount() { return static_cast<int>(stages().getLevels().size()); }

    // Null while there is no game mediator or no scene, so it can be polled while a stage is still
    // loading.
    static const GameHUD* hud()
    {
        const auto mediator = facade().retrieveMediator(VTGameMediator::MEDIATOR_NAME);
        const auto* scene = mediator ? mediator->viewComponent<VTSceneGame>() : nullptr;
        return scene ? scene->hud() : nullptr;
    }

    /// On level select, the venue pages one after the other, from the first.
    void shootVenuePages(const std::string& prefix)
    {
        // Index -1 presses the arrow onwards and 0 the one back. With four venues that makes four
        // pictures and three turns.
        for (int venue = 0; venue < venueCount(); ++venue) {
            if (venue > 0)
                player.press(Player::ARROW, -1);
            shoot(prefix + "-venue" + std::to_string(venue + 1));
        }
        // Turns back as often as it turned onwards, so that the caller goes on from the first
        // page.
        for (int venue = 1; venue < venueCount(); ++venue)
            player.press(Player::ARROW, 0);
        advance(SETTLE_SECONDS);
    }

    void showPopover(std::string_view id) { facade().sendNotification(SHOW_POPOVER, id); }
};

TEST_P(Tour, StartUpAndTheMenusOfAGuest)
{
    // beginLaunch() leaves the start-up unfinished, which is what allows a picture of the
    // preloader before awaitStartUp() sees it through.
    beginLaunch(launch());
    if (isPhone())
        shoot("01-preloader", 0.4);
    ASSERT_TRUE(awaitStartUp());
    shoot("02-title-guest", 3);

    player.press("Play as a guest");
    player.waitFor("How To Play");
    // The limit ends the walk even if an arrow onwards were offered for ever.
    for (int page = 1; page <= 8; ++page) {
        shoot("03-how-to-play-" + std::to_string(page));
        const auto arrows = Player::buttons();
        // The first page has no arrow back, so one arrow there means a next page. On later pages
        // one arrow leads back, and it takes two to go on.
        const bool hasNext =
            std::count_if(arrows.begin(), arrows.end(), [](const Player::Button& b) { return b.name == Player::ARROW; })
            > (page == 1 ? 0 : 1);
        if (!hasNext)
            break;
        player.press(Player::ARROW, -1);
    }
    // Takes whichever of the two buttons the page reached offers; both lead to level select.
    player.press(Player::canPress("Start") ? "Start" : "Skip");
    player.waitForScreen("SelectLevelView");
    shootVenuePages("04-level-select-locked");

    player.press("SoundButton");
    shoot("10-settings");
    player.press("CloseButton");
    // Time for the settings to close before a button beneath them is pressed.
    advance(1);
    player.press("LeaderboardButton");
    shoot("11-leaderboard-guest");
}

TEST_P(Tour, TheMenusOfAPlayerWhoIsSignedIn)
{
    // Sets the lowest STAGE_COUNT bits, so that every stage is open: a count of 3 would give
    // binary 111, which is 7.
    unlockOnTheServer((1U << StageId::STAGE_COUNT) - 1);
    open(launch(true));
    shoot("05-title-signed-in", 3);
    player.press("Continue");
    player.waitForScreen("SelectLevelView");
    shootVenuePages("06-level-select-unlocked");

    player.press("LeaderboardButton");
    shoot("12-leaderboard-signed-in", 3);
    player.press("Friends");
    shoot("12-leaderboard-friends");
}

TEST_P(Tour, VenuesThatAreNotOutYet)
{
    // Set before the launch, so that the whole run takes place at a date when the second venue is
    // still to come.
    host.clock().setLocalTime({.year = 2000, .month = 1, .day = 1});
    open(launch());
    goToLevelSelect();
    player.press(Player::ARROW, -1);
    shoot("04-level-select-not-out-yet");
}

TEST_P(Tour, TheInfoPageOfEachVenue)
{
    // Only the first stage of each venue is open, so each one introduces itself.
    unsigned firstStages = 0;
    // Collects one bit for each venue, that of its stage 0.
    for (int venue = 0; venue < 4; ++venue)
        firstStages |= StageId{venue, 0}.bit();
    unlockOnTheServer(firstStages);
    // Each round starts a new run and turns as many pages as the venue's index: none for the
    // first, three for the fourth. The rule set above holds for all four runs.
    for (int venue = 0; venue < 4; ++venue) {
        open(launch(true));
        player.press("Continue");
        player.waitForScreen("SelectLevelView");
        for (int turn = 0; turn < venue; ++turn)
            player.press(Player::ARROW, -1);
        advance(SETTLE_SECONDS);
        player.press("1");
        player.waitForScreen("GameInfoView");
        shoot("07-venue-info-" + std::to_string(venue + 1));
    }
}

// One run carries all these pictures, so the order matters: each step has to leave the stage in a
// state from which the next can be reached.
TEST_P(Tour, AStageAndItsPopovers)
{
    open(launch());
    goToLevelSelect();
    chooseFirstStage();
    // Taken between asking for the stage and waiting for play, while the splash still covers the
    // loading.
    shoot("08-game-splash", 1);
    player.waitForPlay();

    // Polled from the first moment of play, so each link is tested before it is used. The popup
    // counts once it has nearly faded in.
    ASSERT_TRUE(advanceUntil([] {
        return hud() && hud()->tutorialPopup() && hud()->tutorialPopup()->visible()
               && hud()->tutorialPopup()->alpha() > 0.9;
    }));
    shoot("09-game-tutorial");
    // The autopilot takes hold of the running stage when it is made and throws if there is none,
    // so it has to come after waitForPlay().
    Autopilot orla(host, [this] { tick(); });
    orla.goTo("tutorial1");
    shoot("09-game-tutorial-pointer", 2);

    // Announced directly, without a patrol having to catch her. The autopilot hears it too and
    // would give up in its next frame, so it is not used again in this test.
    facade().sendNotification(GameNotifications::START_PATROL_PUNISHMENT, std::string("Corbin"));
    shoot("09-game-caught", 0.8);
    facade().sendNotification(GameNotifications::END_PATROL_PUNISHMENT);
    advance(1);

    player.press(Player::PAUSE);
    shoot("13-pause");
    player.press("How to Play");
    shoot("14-help");
    player.press(Player::ARROW, -1);
    shoot("14-help-page-2");
    player.press("Close");
    advance(1);
    player.press("Resume Play");
    advance(1);

    // Kept as a copy, because its times are needed again after the stage has been replayed.
    const VTStage stage = stages().getSelectedStage();
    // The number is the finishing time in seconds, and less is better: with gold at 60 this ends
    // the stage in 55. The later one lies 47 s beyond silver.
    facade().sendNotification(LEVEL_COMPLETE, stage.gold - 5);
    shoot("15-level-complete-gold", 2.5);
    player.press("Play again");
    player.waitForPlay();
    facade().sendNotification(LEVEL_COMPLETE, stage.silver + 47);
    shoot("15-level-complete-slower", 2.5);
}

TEST_P(Tour, AResponseOnTheHelpTab)
{
    unlockOnTheServer((1U << StageId::STAGE_COUNT) - 1);
    open(launch(true));
    player.press("Continue");
    player.waitForScreen("SelectLevelView");
    // From here the run goes straight into play, without the venue's introduction that
    // chooseFirstStage() has to press through.
    player.press("2");
    player.waitForPlay();
    advance(1);

    Autopilot orla(host, [this] { tick(); });
    orla.goTo("Customer2Spritesheet");
    orla.act();
    shoot("09-game-help-response", 0.8);
    // goTo() stops once the thing can be acted on, which leaves time to picture the offer before
    // take() accepts it.
    orla.goTo("PickupBrewedTea");
    shoot("09-game-help-offer", 0.8);
    orla.take("PickupBrewedTea");
    shoot("09-game-holding-the-tea", 0.8);

    // Has to be in place before the stage ends, so that the score of a signed-in player gets an
    // answer.
    host.http().serve("/score", R"({"Success": true, "LastScore": 200})");
    facade().sendNotification(LEVEL_COMPLETE, stages().getSelectedStage().gold - 3);
    shoot("15-level-complete-signed-in", 2.5);
}

TEST_P(Tour, TheEndOfTheGame)
{
    open(launch());
    // Shown straight from the title screen, so no stage has to be finished for it.
    showPopover(Popovers::END_GAME);
    shoot("16-end-of-game");
}

TEST_P(Tour, AStartUpThatFails)
{
    // A rule goes before the content files, so the start-up misses this one file. The launch is
    // not awaited as a success, because it ends in the error message.
    host.http().fail("copy_en.xml");
    beginLaunch(launch());
    player.waitFor("There was an error starting the game.");
    shoot("17-start-up-error");
}

INSTANTIATE_TEST_SUITE_P(Settings, Tour, testing::ValuesIn(SETTINGS), [](const testing::TestParamInfo<Setting>& info) {
    std::string name = info.param.name;
    // GoogleTest takes only letters, digits and underscores in these names, so web-960x550 becomes
    // web_960x550. The folder keeps the hyphen.
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

} // namespace

} // namespace vt::test
