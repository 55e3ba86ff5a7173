/*
 * Scripts the host's HTTP answers and checks what the leaderboard requests, shows and scrolls. The
 * board tests set an answer for LIST_PATH, open a board with openWith() and then click, drag or
 * press by name. The last two tests need no answers: they hand entries straight to a single
 * VTLeaderboardCell.
 */
#include "controls/ControlsTest.h"
#include "controls/leaderboard/VTLeaderboard.h"
#include "controls/style/Palette.h"
#include "core/proxies/StagesProxy.h"

#include <gmock/gmock.h>

namespace vt::test {

namespace {

using testing::ElementsAre;
using testing::EndsWith;

constexpr const char* LIST_PATH = "/leaderboard/";
constexpr Point IN_THE_TABLE{220, 400};

/// An answer with so many rows, of which the third is the scripted player's.
std::string listOf(int count)
{
    Json::Array rows;
    for (int rank = 1; rank <= count; ++rank) {
        rows.push_back(Json::object(
            {{"Rank", rank}, {"Name", "Ida Marsh"}, {"Score", 70 + rank}, {"FacebookID", rank == 3 ? "1001" : "7"}}));
    }
    return Json::object({{"Success", true}, {"GlobalLeaderboard", Json::array(rows)}}).serialize();
}

class LeaderboardControl : public ControlsTest {
protected:
    VTLeaderboard& openWith(int rowCount)
    {
        // Served before the board is made, so that the board's first request finds it.
        host.http().serve(LIST_PATH, listOf(rowCount));
        auto& board = show<VTLeaderboard>();
        tick();
        return board;
    }

    // Takes the first child with a scroll rectangle as the window, whose y is the distance
    // scrolled. It throws if there is none, so that a missing window can't pass for a table at 0.
    static double scrollOf(const VTLeaderboard& board)
    {
        for (const NodePtr& child : board.children()) {
            if (const auto& window = child->scrollRect())
                return window->y;
        }
        throw std::logic_error("the leaderboard has no window");
    }

    // The reference must not be used after this: show() keeps no pointer of its own, so leaving
    // the stage may destroy the board. That is why release() comes first.
    static void close(VTLeaderboard& board)
    {
        board.release();
        board.removeFromParent();
    }
};

TEST_F(LeaderboardControl, PagesAcrossVenuesOneAnswerAtATimeAndStopsAtTheLastStage)
{
    start();
    proxy<LeaderboardProxy>().setCursor({2, 2});
    openWith(1);
    const Point next = player.find(Player::ARROW, -1);
    host.http().forgetRequests();
    // Holds the answer back, so that the second click lands while the first request is still open.
    host.http().hang(LIST_PATH);

    // Only the first click counts. It moves the cursor from the last stage of venue 2 to {3, 0},
    // and the second must neither move on nor ask again.
    click(next);
    click(next);
    advance(0.3);
    EXPECT_EQ(host.http().requests("/leaderboard/3/0/").size(), 1U);
    EXPECT_TRUE(Player::sees(proxy<StagesProxy>().getLevels()[3].name + " - Level 1"));

    host.http().answer(LIST_PATH, {200, listOf(0)});
    host.http().serve(LIST_PATH, listOf(0));
    // Four presses are more than the stages left. {3, 1} and {3, 2} are requested, which makes
    // three with {3, 0}, and the other presses do nothing.
    for (int press = 0; press < 4; ++press) {
        tick();
        click(next);
    }
    EXPECT_EQ(host.http().requests(LIST_PATH).size(), 3U);
    EXPECT_TRUE(Player::sees("No results for this level."));

    // Goes back one from the last stage, {3, 2}.
    player.press(Player::ARROW);
    EXPECT_EQ(proxy<LeaderboardProxy>().getCursor(), (StageId{3, 1}));
}

TEST_F(LeaderboardControl, AFailureTakesTheRowsAwayAndPagingGoesOn)
{
    start({.isSignedIn = true});
    openWith(4);
    EXPECT_TRUE(Player::sees("Your rank in this level is #3"));

    host.http().fail(LIST_PATH);
    player.press(Player::ARROW, -1);
    player.waitFor("Could not get scores");
    tick();
    // Rows show "Ida Marsh" as "Ida M.", so the short form is what must be gone.
    EXPECT_FALSE(Player::sees("Ida M.") || Player::sees("Your rank"));

    host.http().serve(LIST_PATH, listOf(4));
    player.press(Player::ARROW, -1);
    player.waitFor("Ida M.");
    EXPECT_FALSE(Player::sees("Could not get scores"));
}

TEST_F(LeaderboardControl, TheTableIsDraggedAsFarAsItsRowsReachAndBackAgain)
{
    start();
    // Each pair is a row count and the furthest scroll. The figures fit 50 per row less a window
    // of 280: 6 rows give 20, 10 give 220, and 5 would be negative, so the table stays at 0.
    for (const auto& [rowCount, range] : {std::pair{5, 0}, {6, 20}, {10, 220}}) {
        auto& board = openWith(rowCount);
        // Drags up by 400, beyond the longest range, so the scroll has to stop at its end.
        drag(IN_THE_TABLE, {220, 0});
        // Moving the mouse back after the drag must not scroll the table.
        moveMouse(IN_THE_TABLE);
        EXPECT_EQ(scrollOf(board), range);

        drag(IN_THE_TABLE, IN_THE_TABLE + Point{0, 100});
        // Dragging down by 100 takes 220 to 120, while 20 stops at 0.
        EXPECT_EQ(scrollOf(board), std::max(range - 100, 0));
        close(board);
    }
}

TEST_F(LeaderboardControl, AGuestIsAskedToSignInOnTheFriendsTabUntilThatIsDone)
{
    constexpr const char* SIGN_IN = "Sign in with Facebook";
    start();
    openWith(2);
    EXPECT_TRUE(Player::sees("Connect to Facebook to get your rank"));

    player.press("Friends");
    EXPECT_TRUE(Player::canPress(SIGN_IN));
    player.press("Everyone");
    EXPECT_FALSE(Player::canPress(SIGN_IN));

    player.press("Friends");
    player.press(SIGN_IN);
    advance(0.5);
    // Everyone never offers the sign-in button, so its absence proves something only on the
    // Friends tab.
    player.press("Friends");
    EXPECT_FALSE(Player::canPress(SIGN_IN));
}

TEST_F(LeaderboardControl, ReleasingAnOlderControlLeavesTheMediatorToTheNewerOne)
{
    start();
    auto& older = openWith(0);
    // Keeps the newer board's request open while the older one is closed; the answer must still
    // reach the newer board.
    host.http().hang(LIST_PATH);
    show<VTLeaderboard>();
    close(older);

    host.http().answer(LIST_PATH, {200, listOf(1)});
    tick(2);
    EXPECT_TRUE(Player::sees("Ida M."));
}

TEST_F(LeaderboardControl, ARowShortensAnyNameToFitBeforeItsTime)
{
    start();
    auto& row = show<VTLeaderboardCell>();
    const auto textsFor = [&](const std::string& name, bool isMe = false) {
        row.setData(VTLeaderboardEntry{.rank = 12, .name = name, .score = 75, .isMe = isMe});
        tick();
        return Player::texts();
    };

    // A run of spaces or a line break separates names like one space, a trailing space adds no
    // initial, and Å is kept whole although it takes two bytes. An empty name leaves no text at
    // all. The score of 75 reads as 1:15.
    EXPECT_THAT(textsFor("Ida Marsh Reed"), ElementsAre("12.", "Ida M.", "1:15"));
    EXPECT_THAT(textsFor("Zoë  Ångström"), ElementsAre("12.", "Zoë Å.", "1:15"));
    EXPECT_THAT(textsFor("Ida\nMarsh"), ElementsAre("12.", "Ida M.", "1:15"));
    EXPECT_THAT(textsFor("Ida "), ElementsAre("12.", "Ida", "1:15"));
    EXPECT_THAT(textsFor(""), ElementsAre("12.", "1:15"));
    EXPECT_THAT(textsFor(std::string(5000, 'W'), true), ElementsAre("12.", EndsWith("W…"), " (it's you!)", "1:15"));

    // Measures the row as the last case left it, with the longest name and the "it's you" note.
    // The note must end before the time's text begins, not merely before its field.
    const auto& time = dynamic_cast<const TextField&>(*row.getChildAt(3));
    EXPECT_LE(row.getChildAt(2)->bounds().right(), time.x() + time.textBounds().x);
}

TEST_F(LeaderboardControl, RowsOfOddRankAreFilledAndThePlayersOwnStandsOut)
{
    start();
    auto& row = show<VTLeaderboardCell>();
    const auto fillFor = [&](AnyValue entry) {
        row.setData(std::move(entry));
        tick();
        const auto& boxes = row.graphics().boxes();
        // No box means no fill, which is kept apart from any colour.
        return boxes.empty() ? std::nullopt : std::optional(boxes.front().fill.color);
    };

    EXPECT_EQ(fillFor(VTLeaderboardEntry{.rank = 2}), std::nullopt);
    EXPECT_EQ(fillFor(VTLeaderboardEntry{.rank = 3}), Palette::BEIGE);
    // Rank 2 alone gives no fill, so the olive comes from isMe.
    EXPECT_EQ(fillFor(VTLeaderboardEntry{.rank = 2, .isMe = true}), Palette::OLIVE);
    // An empty value follows a filled row and must clear its fill.
    EXPECT_EQ(fillFor({}), std::nullopt);
}

} // namespace

} // namespace vt::test
