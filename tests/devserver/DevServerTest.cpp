/*
 * Checks the development server's score, unlock, file and social services through the test host's
 * HTTP, switched to the real network. A request is sent and the runtime advanced until its
 * callback has run; ask() then parses the JSON answer. The database file belongs to the fixture
 * and not to one server, so a test can call startServer() again to see what was kept.
 */
#include "devserver/DevServer.h"

#include "hosts/common/StandInSocialExtension.h"
#include "platform/base/Strings.h"
#include "platform/data/Base64.h"
#include "platform/data/Sha256.h"
#include "support/RuntimeTest.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace vt::test {

namespace {

class LocalServices : public RuntimeTest {
protected:
    LocalServices()
    {
        host.http().useRealNetwork();
        startServer();
    }

    ~LocalServices() override { std::filesystem::remove(_databaseFile); }

    void startServer()
    {
        _server.reset();
        _server.emplace(devserver::DevServer::Options{.settings = R"({"SigningValue": "secret", "Port": "{port}"})",
                                                      .databaseFile = _databaseFile,
                                                      .folders = {VOSTRAND_SOURCE_DIR "/assets"}});
    }

    std::string address() const { return "http://127.0.0.1:" + std::to_string(_server->port()); }

    static std::string sign(const std::string& text, const std::string& value = "secret")
    {
        // The hash covers the text followed directly by the value; the bar only parts text and
        // hash in the result.
        return encodeBase64(text + '|' + sha256Hex(text + value));
    }

    HttpResponse request(const std::string& path, const std::string& data = {})
    {
        std::optional<HttpResponse> response;
        host.http().send({address() + path, data.empty() ? HttpRequest::Method::Get : HttpRequest::Method::Post,
                          encodeForm({{"Data", data}})},
                         [&](HttpResponse answer) { response = std::move(answer); });
        // The callback fills the response while the runtime advances. If none comes, the check
        // fails and the caller gets an empty response.
        EXPECT_TRUE(advanceUntil([&] { return response.has_value(); }));
        return response.value_or(HttpResponse{});
    }

    Json ask(const std::string& path, const std::string& data = {})
    {
        return Json::parse(request("/api/" + path, data).body);
    }

    static std::string record(const std::string& player, const Json& seconds, const Json& level = 1,
                              const Json& stage = 2)
    {
        return Json::object(
                   {{"FacebookID", player}, {"Name", player}, {"Level", level}, {"Stage", stage}, {"Score", seconds}})
            .serialize();
    }

private:
    std::string _databaseFile = testing::TempDir() + "vostrand-scores-" + std::to_string(getpid());
    std::optional<devserver::DevServer> _server;
};

} // namespace

TEST_F(LocalServices, KeepTheBestTimesAndTheTopTenAcrossARestart)
{
    for (int player = 1; player <= 11; ++player)
        ask("score", sign(record(std::to_string(player), 100 - player)));
    EXPECT_EQ(ask("score", sign(record("o'brien", 60)))["LastScore"], 0);
    // LastScore is the best time before this one: 0 at first, then 60. The slower 70 must not
    // replace it.
    EXPECT_EQ(ask("score", sign(record("o'brien", 70)))["LastScore"], 60);
    startServer();

    const Json answer = ask("leaderboard/1/2/" + sign("0"));
    ASSERT_EQ(answer["GlobalLeaderboard"].items().size(), 10U);
    EXPECT_EQ(answer["GlobalLeaderboard"].items()[0].serialize(),
              R"({"Rank":1,"Name":"o'brien","Score":60,"FacebookID":"o'brien"})");
    // Twelve players have scored: o'brien 60 and the others 89 to 99. Lower is better, so tenth
    // place is the ninth of the others, 89 + 8 = 97.
    EXPECT_EQ(answer["GlobalLeaderboard"].items()[9]["Score"], 97);
    EXPECT_TRUE(answer["FriendsLeaderboard"].items().empty());
}

TEST_F(LocalServices, ScoresAndUnlocksAddUpUnderAnIdWhoseSignedFormHasSlashesAndPluses)
{
    const std::string player = "???a>>>>>";
    ASSERT_TRUE(contains(sign(player), "/") && contains(sign(player), "+"));

    ask("score", sign(record(player, 50)));
    ask("unlock", sign(Json::object({{"FacebookID", player}, {"Level", 0b110}}).serialize()));
    // A player starts with 1 and the unlock adds 0b110; the remaining bit 6 comes from the score
    // at level 1, stage 2.
    EXPECT_EQ(ask("unlocked/" + sign(player))["Level"], 0b1000111);
}

TEST_F(LocalServices, RefuseWhatIsForgedOrOutOfRangeAndChangeNothing)
{
    // In turn: a wrong signing value, unsigned text, signed text that is not JSON, the id 0,
    // scores that are negative, fractional, a string or too large, and two pairs of level and
    // stage that are out of range.
    for (const std::string& data :
         {sign(record("7", 50), "guess"), std::string("junk"), sign("{not json"), sign(record("0", 50)),
          sign(record("7", -1)), sign(record("7", 1.5)), sign(record("7", "50")), sign(record("7", 1e30)),
          sign(record("7", 50, 4, 0)), sign(record("7", 50, 0, 5))}) {
        const Json answer = ask("score", data);
        EXPECT_EQ(answer["Success"], false) << data;
        EXPECT_NE(answer["Error"].text(), "");
    }
    EXPECT_EQ(request("/api/score", std::string(20'000, 'x')).status, 413);
    EXPECT_EQ(ask("unlocked/" + sign("7", "guess"))["Success"], false);

    EXPECT_EQ(ask("unlocked/" + sign("7"))["Level"], 1);
    EXPECT_TRUE(ask("leaderboard/1/2/" + sign("7"))["GlobalLeaderboard"].items().empty());
}

TEST_F(LocalServices, ServeOnlyFilesInsideTheirFolders)
{
    EXPECT_EQ(request("/data/help.json?1").body, ScriptedHttp::content("assets/data/help.json").body);
    EXPECT_EQ(request("/data/none.json").status, 404);
    // The encoded slashes lead to a file beside the assets folder. The 403, where a missing file
    // gives 404, shows that the path was refused for its place.
    EXPECT_EQ(request("/data/..%2F..%2FCMakeLists.txt").status, 403);
    EXPECT_THAT(address(), testing::EndsWith(Json::parse(request("/settings.json").body)["Port"].text("no port")));
}

TEST_F(LocalServices, TheStandInExtensionSignsInByNameRemembersItAndKnowsEveryoneAsAFriend)
{
    CompletionQueue completions;
    Json profile;
    for (const char* name : {"Ada", "Zoë"}) {
        // Clearing the storage makes each name a first run, while the server keeps the people of
        // the earlier round.
        host.storage().files.clear();
        StandInSocialExtension first(address() + "/social", host.http(), host.storage(), completions,
                                     [name] { return name; });
        first.init("app");
        EXPECT_FALSE(first.isAuthenticated());
        first.authenticate("");
        tick();

        StandInSocialExtension nextRun(address() + "/social", host.http(), host.storage(), completions,
                                       [] { return ""; });
        const auto listening = nextRun.events().listen([&](SocialEvent, const Json& answer) { profile = answer; });
        nextRun.init("app");
        // Nobody called authenticate() on this extension, so it found the sign-in in the storage
        // that the first one used.
        EXPECT_TRUE(nextRun.isAuthenticated());
        nextRun.graphRequest("/me", "GET", {});
        tick();
    }

    EXPECT_EQ(profile["name"], "Zoë");
    ASSERT_EQ(profile["friends"]["data"].items().size(), 1U);
    EXPECT_EQ(profile["friends"]["data"].items()[0]["name"], "Ada");
}

} // namespace vt::test
