/*
 * Exercises reading the leaderboard, posting scores and moving the cursor, with the server's
 * answers scripted. Requests go out as notifications through the facade, one tick lets the answers
 * arrive, and the results are read from the proxy's rows, the notifications overheard and the log.
 * Tests about signed-in behaviour must say so at launch, because a guest posts no score.
 */
#include "core/proxies/LeaderboardProxy.h"
#include "core/proxies/StagesProxy.h"
#include "support/ApplicationTest.h"

#include <gmock/gmock.h>

namespace vt::test {

namespace {

using namespace Notifications;
using testing::ElementsAre;
using testing::IsEmpty;

// Builds a successful answer with one row that has nothing but a name, enough to tell which answer
// filled the board.
HttpResponse listLedBy(const std::string& name)
{
    return {200, R"({"Success": true, "GlobalLeaderboard": [{"Name": ")" + name + R"("}]})"};
}

class Leaderboards : public ApplicationTest {
protected:
    Leaderboards() { overhear({GET_LEADERBOARD_COMPLETE, GET_LEADERBOARD_FAILED, SAVE_SCORE_COMPLETE}); }

    static LeaderboardProxy& board() { return proxy<LeaderboardProxy>(); }
    static std::string leader() { return board().getGlobalLeaderboardData().at(0).name; }

    void read(int level, int stage)
    {
        facade().sendNotification(GET_LEADERBOARD, {level, stage});
        tick();
    }

    void saveScore(int seconds)
    {
        facade().sendNotification(SAVE_SCORE, seconds);
        tick();
    }
};

TEST_F(Leaderboards, AGuestReadsUnderTheSignedIdZeroAndPostsNoScore)
{
    host.editSettings().set("SigningValue", "abcdefghijklmnopqrstuvwx");
    start();
    read(2, 1);
    saveScore(40);

    const auto requests = host.http().requests("/api/");
    // The one request is the read; the guest's score left no trace on the network.
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].url,
              "http://127.0.0.1:8000/api/leaderboard/2/1/"
              "MHwyYjBjZDExNWZmZDljNmJjNzczMjlhYWRmNzYwZDI5YWRmOGU3OTFlNzhmNmQxYzczN2Q3ZGI3NDliNjg2NmJi");
    // The signing value shapes the address but must not appear in the log.
    EXPECT_FALSE(host.hasPrinted("abcdefghijklmnopqrstuvwx"));
}

TEST_F(Leaderboards, RowsAreReadLooselyAndThePlayersOwnIsMarked)
{
    start({.isSignedIn = true});
    // Each row bends a type: 31.9 is cut to 31, the rank "2" becomes a number, and the numeric id
    // 1001 still matches the player's own. A score of 1e99 must not break the read, and "junk"
    // still takes up a row. The friends' list is absent and so reads as empty.
    host.http().serve("/leaderboard/", R"({"Success": true, "GlobalLeaderboard": [
        {"Rank": 1, "Name": "Ida", "Score": 31.9, "FacebookID": "77"},
        {"Rank": "2", "Name": "Robin Vale", "Score": 1e99, "FacebookID": 1001},
        "junk"]})");
    read(0, 0);

    const auto& rows = board().getGlobalLeaderboardData();
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].score, 31);
    EXPECT_EQ(rows[1].rank, 2);
    EXPECT_THAT((std::vector{rows[0].isMe, rows[1].isMe, rows[2].isMe}), ElementsAre(false, true, false));
    EXPECT_THAT(board().getFriendsLeaderboardData(), IsEmpty());
    EXPECT_THAT(heard(), ElementsAre(GET_LEADERBOARD_COMPLETE));
}

TEST_F(Leaderboards, AnAnswerIsJudgedByItsBodyAloneAndAFailedPostIsOnlyLogged)
{
    // The status code does not decide: a 500 with "1" succeeds, while a 200 with the string "true"
    // fails. In an error object "text" wins over "Text". Status 0 stands for a request that got no
    // answer, and its message is what gets logged.
    const struct {
        HttpResponse response;
        const char* failure;
    } cases[]{
        {{200, R"({"Success": 1})"}, nullptr},
        {{500, R"({"Success": "1"})"}, nullptr},
        {{200, R"({"Success": "true", "Error": "plain"})"}, "Request failed: plain"},
        {{200, R"({"Success": false, "Error": {"Text": "upper", "text": "lower"}})"}, "Request failed: lower"},
        {{200, R"({"Error": {"Text": "upper"}})"}, "Request failed: upper"},
        {{502, "<html>"}, "Could not process JSON: "},
        {{0, "", "no route"}, "Request failed: no route"},
    };
    start({.isSignedIn = true});
    for (const auto& each : cases) {
        SCOPED_TRACE(each.response.body);
        forgetHeard();
        host.forgetPrinted();
        // This handler answers both the score post and the read, so each case is judged on both
        // paths.
        host.http().handle("/api/", [&](const HttpRequest&) { return each.response; });
        saveScore(40);
        read(0, 0);

        if (each.failure) {
            // The post failed too, yet the read's failure is the only notification heard.
            EXPECT_THAT(heard(), ElementsAre(GET_LEADERBOARD_FAILED));
            EXPECT_TRUE(host.hasPrinted(each.failure));
        } else {
            EXPECT_THAT(heard(), ElementsAre(SAVE_SCORE_COMPLETE, GET_LEADERBOARD_COMPLETE));
        }
    }
}

TEST_F(Leaderboards, ALateAnswerNeverPutsOneStagesTimesUnderAnothersTitle)
{
    start({.isSignedIn = true});
    host.http().hang("/api/");
    saveScore(40);
    read(0, 1);
    read(0, 2);
    read(1, 0);

    // The last read is answered first. The older reads then arrive, one with rows and one as a
    // failure, and neither may replace the rows or be announced. The score's reply also carries a
    // list, which must not replace them either.
    host.http().answer("/leaderboard/1/0/", listLedBy("newest"));
    tick();
    host.http().answer("/leaderboard/0/1/", listLedBy("superseded"));
    host.http().answer("/leaderboard/0/2/", {0, "", "no route"});
    host.http().answer("/score", listLedBy("played"));
    tick();

    EXPECT_EQ(leader(), "newest");
    EXPECT_THAT(heard(), ElementsAre(GET_LEADERBOARD_COMPLETE, SAVE_SCORE_COMPLETE));
}

TEST_F(Leaderboards, TheCursorCrossesVenuesAndStopsAtBothEnds)
{
    start();
    // Here lastStage means one step back, and at the first stage it leaves the cursor where it is.
    board().lastStage();
    EXPECT_EQ(board().getCursor(), (StageId{0, 0}));

    // Reading a stage also places the cursor there, which the steps below start from.
    read(0, 2);
    board().nextStage();
    EXPECT_EQ(board().getCursor(), (StageId{1, 0}));
    board().lastStage();
    EXPECT_EQ(board().getCursor(), (StageId{0, 2}));

    read(3, 2);
    board().nextStage();
    EXPECT_EQ(board().getCursor(), (StageId{3, 2}));
    // Browsing the board must not change the stage chosen for play.
    EXPECT_EQ(proxy<StagesProxy>().getSelection(), (StageId{0, 0}));
}

} // namespace

} // namespace vt::test
