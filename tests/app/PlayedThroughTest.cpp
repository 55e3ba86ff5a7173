#include "app/JourneyTest.h"
#include "core/proxies/StagesProxy.h"
#include "walkthroughs/stages/Walkthroughs.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

namespace vt::test {

namespace {

using testing::IsEmpty;

constexpr std::uint64_t SEED = 20'240'517;
constexpr int LAST_STAGE = StageId::STAGE_COUNT - 1;
constexpr int PAGES_AT_MOST = 20;

/// The stages unlocked in order up to this one, and none after it.
unsigned unlockedUpTo(int index)
{
    return (2U << static_cast<unsigned>(index)) - 1;
}

/// As the clock shows it: minutes, and two-digit seconds.
std::string clockText(int seconds)
{
    const int TENS = 10;
    const int remainder = seconds % 60;
    return std::to_string(seconds / 60) + (remainder < TENS ? ":0" : ":") + std::to_string(remainder);
}

/// Each stage's finishing time, by index.
using Times = std::map<int, int>;

/// The whole game from a first start, by input alone: every screen on the way, every stage won by its walkthrough.
class PlayedThrough : public JourneyTest, public testing::WithParamInterface<Edition> {
protected:
    PlayedThrough()
    {
        overhear({Notifications::LEVEL_COMPLETE});
        host.http().serve("/collect", "");
        host.http().serve("/api/score", R"({"Success": true})");
        // Posts to this address; the answer to a signed-in player's start, whose address begins the same, stays.
        host.http().serve("/api/unlock", R"({"Success": true})");
        host.http().serve(UNLOCKED_PATH, R"({"Success": true, "Level": 0})");
    }

    /// A new player on a new device. When `restartAfter` is a stage, the run ends at its trophy and the player starts
    /// the game again.
    Times playThrough(Edition edition, std::optional<int> restartAfter = std::nullopt)
    {
        host.storage().files.clear();
        host.editInfo().randomSeed = SEED;
        open({.edition = edition});
        player.press("Play as a guest");
        readHowToPlay();
        chooseStage({});
        meetVenue(0);

        Times times;
        for (int index = 0;; ++index) {
            if (!hasWalkthrough(index)) {
                index = passOverStagesWithoutWalkthrough(edition, index);
                continue;
            }
            SCOPED_TRACE("stage " + std::to_string(index + 1));
            EXPECT_EQ(selection().index(), index);
            winStage();
            times[index] = bodiesHeard(Notifications::LEVEL_COMPLETE).back();
            EXPECT_TRUE(Player::sees("You finished the level in " + clockText(times[index])));
            if (index == LAST_STAGE)
                break;

            if (index == restartAfter) {
                startAgainAsGuest(edition);
                EXPECT_EQ(proxy<StagesProxy>().getLevelState(), unlockedUpTo(index + 1));
                chooseStage(*StageId::fromIndex(index + 1));
            } else {
                player.press("Continue");
            }
            if ((index + 1) % StageId::STAGES_PER_LEVEL == 0)
                meetVenue((index + 1) / StageId::STAGES_PER_LEVEL);
        }

        player.press("Continue");
        player.waitFor("You Did It!");
        EXPECT_THAT(Player::popovers(), testing::Contains("EndGamePopover"));
        player.press("Play Again");
        player.waitForScreen(LEVEL_SELECT);
        return times;
    }

    /// Turns the pages of how to play until the last, which leads on.
    void readHowToPlay()
    {
        player.waitFor("How To Play");
        for (int page = 0; !Player::canPress("Start"); ++page) {
            if (page == PAGES_AT_MOST)
                throw std::runtime_error("how to play never came to its last page");
            player.press(Player::ARROW, -1);
            advance(1);
        }
        player.press("Start");
        player.waitForScreen(LEVEL_SELECT);
    }

    /// A venue's first stage is introduced by its strategy.
    void meetVenue(int level)
    {
        player.waitForScreen("GameInfoView");
        EXPECT_TRUE(Player::sees("Your Strategy"));
        EXPECT_TRUE(Player::sees(proxy<StagesProxy>().getLevels().at(static_cast<std::size_t>(level)).name));
        player.press("Play");
    }

    void startAgainAsGuest(Edition edition)
    {
        open({.edition = edition});
        player.press("Play as a guest");
        player.press("Skip");
        player.waitForScreen(LEVEL_SELECT);
    }

    /// A stage whose walkthrough is still being written is passed over, and only so: the server unlocks the way up to
    /// the next stage that has one, and the player signs in to get there. Gives the stage before that one.
    int passOverStagesWithoutWalkthrough(Edition edition, int index)
    {
        while (index <= LAST_STAGE && !hasWalkthrough(index))
            ++index;
        if (index > LAST_STAGE)
            throw std::logic_error("the last stage has no walkthrough");

        host.http().serve(UNLOCKED_PATH, R"({"Success": true, "Level": )" + std::to_string(unlockedUpTo(index)) + '}');
        resumeAtLevelSelect({.edition = edition});
        chooseStage(*StageId::fromIndex(index));
        if (index % StageId::STAGES_PER_LEVEL == 0)
            meetVenue(index / StageId::STAGES_PER_LEVEL);
        return index - 1;
    }
};

TEST_P(PlayedThrough, FromTheFirstStartToTheEndOfTheGame)
{
    const bool isPhone = GetParam() == Edition::Phone;
    const Times times = playThrough(GetParam(), isPhone ? std::optional(StageId::STAGE_COUNT / 2 - 1) : std::nullopt);

    EXPECT_EQ(std::ssize(times), std::ssize(WALKTHROUGHS));
    EXPECT_EQ(proxy<StagesProxy>().getLevelState(), unlockedUpTo(LAST_STAGE));
    EXPECT_THAT(host.printed("[ERROR]"), IsEmpty());
}

TEST_P(PlayedThrough, TwoRunsWithOneSeedTakeTheSameTimeOnEveryStage)
{
    const Times first = playThrough(GetParam());
    // A second run is a program started anew, whose clock starts from zero again.
    host.clock().restartFromZero();
    const Times second = playThrough(GetParam());
    EXPECT_EQ(first, second);
}

INSTANTIATE_TEST_SUITE_P(InBothSettings, PlayedThrough, testing::Values(Edition::WebPage, Edition::Phone),
                         [](const auto& run) { return editionName(run.param); });

} // namespace

} // namespace vt::test
