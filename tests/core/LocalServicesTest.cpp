#include "core/Settings.h"
#include "core/proxies/LeaderboardProxy.h"
#include "core/proxies/StagesProxy.h"
#include "devserver/DevServer.h"
#include "hosts/common/StandInSocialExtension.h"
#include "support/ApplicationTest.h"

#include <gmock/gmock.h>

namespace vt::test {

namespace {

using namespace Notifications;
using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

/// A phone that reaches the development server through the desktop's HTTP client.
class LocalServices : public ApplicationTest {
protected:
    LocalServices()
    {
        host.usePort(_server.port());
        // Drops the scripted answer for progress, so that this path reaches the server as well.
        host.http().restore(UNLOCKED_PATH);
        host.http().useRealNetwork();
        overhear({FACEBOOK_CONNECTED, SAVE_SCORE_COMPLETE, GET_LEADERBOARD_COMPLETE, GET_LEADERBOARD_FAILED});
    }

    // The body runs before the members are destroyed, so the restart happens while the server, the
    // queue and the extension still exist.
    ~LocalServices() override { restart(); }

    static StagesProxy& stages() { return proxy<StagesProxy>(); }

    void startOnANewPhoneAs(const std::string& name)
    {
        start({.edition = Edition::Phone});
        // Empty storage is what makes the phone new. It is cleared before GET_STATE_LOCAL, which
        // would otherwise load the previous phone's progress.
        host.storage().files.clear();
        // The name is captured by copy because the extension outlives this call.
        _extension.emplace(Settings::get("SocialStandInUrl"), host.http(), host.storage(), _completions,
                           [name] { return name; });
        host.setSocialExtension(*_extension);
        facade().sendNotification(GET_STATE_LOCAL);
    }

    void signIn()
    {
        facade().sendNotification(FACEBOOK_LOGIN);
        advance(0.5);
        EXPECT_EQ(timesHeard(FACEBOOK_CONNECTED), 1);
    }

    /// Gives the best time before this one.
    double postScore(int seconds)
    {
        // Older replies are dropped so that the first body below belongs to this post. If no reply
        // comes within the 0.1 seconds, at(0) throws and the test fails.
        forgetHeard();
        facade().sendNotification(SAVE_SCORE, seconds);
        advance(0.1);
        return bodiesHeard(SAVE_SCORE_COMPLETE).at(0)["LastScore"].number();
    }

    std::vector<std::string> reports()
    {
        // The server writes its reports through a callback, so reading takes the same lock and
        // hands out a copy.
        const std::scoped_lock lock(_reportsMutex);
        return _reports;
    }

private:
    void report(const std::string& line)
    {
        const std::scoped_lock lock(_reportsMutex);
        _reports.push_back(line);
    }

    std::mutex _reportsMutex;
    std::vector<std::string> _reports;
    // Declared after the mutex and the lines that its callback uses, so it is built after them and
    // destroyed before them. It takes a copy of the settings now; later edits by a test change the
    // client alone.
    devserver::DevServer _server{
        {.settings = host.settings().serialize(), .report = [this](const std::string& line) { report(line); }}};
    CompletionQueue _completions;
    std::optional<StandInSocialExtension> _extension;
};

TEST_F(LocalServices, TwoPlayersSignInPostTheirTimesAndMeetOnTheLeaderboard)
{
    startOnANewPhoneAs("Zoë Quill");
    signIn();
    // Zero means that there was no earlier time. The next post returns 50, and the faster 41 is
    // what the board shows later.
    EXPECT_EQ(postScore(50), 0);
    EXPECT_EQ(postScore(41), 50);

    startOnANewPhoneAs("Robin Vale");
    signIn();
    EXPECT_EQ(postScore(45), 0);
    // Both players posted for the first stage, so the second stage's board must stay empty.
    facade().sendNotification(GET_LEADERBOARD, {0, 1});
    advance(0.1);
    EXPECT_THAT(proxy<LeaderboardProxy>().getGlobalLeaderboardData(), testing::IsEmpty());

    facade().sendNotification(GET_LEADERBOARD, {0, 0});
    advance(0.1);
    const auto bothPlayers =
        ElementsAre(FieldsAre(1, "Zoë Quill", 41, testing::_, false), FieldsAre(2, "Robin Vale", 45, testing::_, true));
    EXPECT_THAT(proxy<LeaderboardProxy>().getGlobalLeaderboardData(), bothPlayers);
    EXPECT_THAT(proxy<LeaderboardProxy>().getFriendsLeaderboardData(), bothPlayers);
    EXPECT_THAT(reports(), Contains(HasSubstr("Analytics event: ConnectedToFacebook")).Times(2));
}

TEST_F(LocalServices, ProgressFromTwoPhonesIsJoinedOnTheServer)
{
    const auto winAsGuestThenSignIn = [this](int level) {
        startOnANewPhoneAs("Robin Vale");
        stages().selectStage(stages().getLevels().at(level), 0);
        stages().unlockNextLevel();
        signIn();
    };
    winAsGuestThenSignIn(0);
    winAsGuestThenSignIn(1);

    startOnANewPhoneAs("Robin Vale");
    signIn();
    // The first phone wins stage 0 and unlocks bit 1; the second wins venue 1, stage 0, and
    // unlocks bit 3 * 1 + 0 + 1 = 4. With bit 0, which is open from the start, the third phone
    // gets 0b10011.
    EXPECT_EQ(stages().getLevelState(), 0b10011U);
}

TEST_F(LocalServices, AClientWithAnotherSigningValueIsRefused)
{
    host.editSettings().set("SigningValue", "notTheValueOfTheServer00");
    start();
    facade().sendNotification(GET_LEADERBOARD, {0, 0});
    advance(0.1);

    EXPECT_THAT(heard(), ElementsAre(GET_LEADERBOARD_FAILED));
    EXPECT_TRUE(host.hasPrinted("HTTP Status: "));
}

} // namespace

} // namespace vt::test
