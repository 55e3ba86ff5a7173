/*
 * Plays a whole session against a server that misbehaves in one set way, once for each edition.
 * The fixture gives every request the same answer, and the test then signs in, wins, reads the
 * leaderboard, plays on and launches again. The text expected on the leaderboard also tells
 * whether that second launch should fail.
 */
#include "app/JourneyTest.h"
#include "core/proxies/StagesProxy.h"

#include <gtest/gtest.h>

namespace vt::test {

namespace {

std::string repeated(const std::string& text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

// There must be at least one member, as a comma goes in front: empty text would give invalid JSON.
HttpResponse success(const std::string& members)
{
    return {200, R"({"Success": true, )" + members + '}'};
}

// Both lists get the same rows, so that the "Friends" view in readLeaderboard() meets the same
// data as the global one.
HttpResponse bothLists(const std::string& rows)
{
    return success(R"("GlobalLeaderboard": [)" + rows + R"(], "FriendsLeaderboard": [)" + rows + ']');
}

constexpr const char* NO_CONNECTION = "Could not get scores.";

struct Misbehaviour {
    const char* name;
    /// To every request; none leaves it hanging.
    std::optional<HttpResponse> (*answer)();
    /// What the leaderboard then shows.
    const char* leaderboard = NO_CONNECTION;
};

using Answer = std::optional<HttpResponse>;

const Misbehaviour MISBEHAVIOURS[]{
    {"IsDown", []() -> Answer { return HttpResponse{.error = "refused"}; }},
    {"Hangs", []() -> Answer { return std::nullopt; }},
    {"SendsHtml",
     []() -> Answer {
         return HttpResponse{200, "<html>" + repeated("<p>Log in to Wi-Fi", 10'000)};
     }},
    {"SendsInvalidUtf8", []() -> Answer { return bothLists("{\"Rank\": 1, \"Name\": \"Zo\xC3 \xFF\xED\xA0\"}"); }},
    {"NestsWithoutEnd",
     []() -> Answer {
         // The brackets balance, so depth is the only trouble: a parser that recurses without a
         // limit would run out of stack.
         return HttpResponse{200, R"({"Error": )" + repeated("[", 100'000) + repeated("]", 100'000) + '}'};
     }},
    {"SendsWrongTypes",
     []() -> Answer {
         // The reply parses and reports success, so lists of the wrong type must count as empty
         // and not as a failed connection.
         return success(R"("Level": [7], "LastScore": {}, "GlobalLeaderboard": "all", "FriendsLeaderboard": {"a": 1})");
     },
     "No results for this level."},
    {"SendsAbsurdValues",
     []() -> Answer {
         // The first row must survive as the player's own, although 1e300 fits no integer type and
         // the name starts with a null character. The friends' list is left out altogether.
         const std::string rows =
             R"([{"Rank": 1e300, "Name": "\u0000 \ud83d\ude00", "Score": 1e300, "FacebookID": 1001},
             {"Rank": -4, "Name": " ", "Score": "NaN"}, {"Name": {}, "Score": [], "FacebookID": null}, null, [], 7])";
         return success(R"("Level": -1e300, "LastScore": 1e300, "GlobalLeaderboard": )" + rows);
     },
     "(it's you!)"},
    {"SendsHugeLists",
     []() -> Answer {
         // The rows after the huge name must still appear, with "Ida Marsh" shortened to "Ida M."
         const std::string longName = R"({"Rank": 1, "Name": "Long)" + repeated("g", 100'000) + R"("})";
         return bothLists(longName + repeated(R"(,{"Rank": 2, "Name": "Ida Marsh", "Score": 31})", 5'000));
     },
     "Ida M."},
};

class BadServer : public JourneyTest, public testing::WithParamInterface<std::tuple<Edition, Misbehaviour>> {
protected:
    static Edition edition() { return std::get<0>(GetParam()); }
    static const Misbehaviour& misbehaviour() { return std::get<1>(GetParam()); }

    BadServer()
    {
        // The game server and the analytics collector alike.
        host.http().handle("http://", [answer = misbehaviour().answer()](const HttpRequest&) { return answer; });
    }

    void readLeaderboard()
    {
        player.waitFor(misbehaviour().leaderboard);
        paint();
        player.press("Friends");
        player.press(Player::ARROW, -1);
        player.press("CloseButton");
    }
};

TEST_P(BadServer, APlayerSignsInWinsAndPlaysOnAndOnlyTheNextStartMayFail)
{
    open({.edition = edition()});
    goIntoFirstStage();
    winStage();
    player.press("Sign in with Facebook");
    advance(1);
    player.press("Leaderboard");
    readLeaderboard();

    player.press("Continue");
    player.waitForPlay();
    returnToLevelSelect();
    // One bit for each unlocked stage: the first, and the second that the win opened without any
    // help from the server.
    EXPECT_EQ(proxy<StagesProxy>().getLevelState(), 0b11U);

    // Taken before the second launch, so that the comparison at the end shows whether a start-up,
    // failed or not, changed the saved files.
    const auto saved = host.storage().files;
    beginLaunch({.edition = edition(), .isSignedIn = true, .withScreens = true});
    // Answers that the leaderboard could not use stop the start-up too, while the others let it
    // reach the menu. The string_view makes this a comparison of text and not of pointers.
    if (misbehaviour().leaderboard == std::string_view(NO_CONNECTION))
        player.waitFor(START_UP_ERROR);
    else
        player.find("Continue");
    EXPECT_EQ(host.storage().files, saved);
}

INSTANTIATE_TEST_SUITE_P(When, BadServer,
                         testing::Combine(testing::Values(Edition::WebPage, Edition::Phone),
                                          testing::ValuesIn(MISBEHAVIOURS)),
                         [](const auto& run) {
                             return std::get<1>(run.param).name + ("_" + editionName(std::get<0>(run.param)));
                         });

} // namespace

} // namespace vt::test
