/*
 * Runs each test twice, once as a page and once as a phone, to hold both ways of reaching the
 * social network to the same behaviour. The fixture launches as a guest, so a test can prepare the
 * scripted network before it signs in. Success shows as notifications and as data in the proxy,
 * failure as the lack of both.
 */
#include "core/proxies/FacebookProxy.h"
#include "core/proxies/StagesProxy.h"
#include "support/ApplicationTest.h"

#include <gmock/gmock.h>

namespace vt::test {

namespace {

using namespace Notifications;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

/// Through the browser's SDK and through the extension.
class SocialNetwork : public ApplicationTest, public testing::WithParamInterface<Edition> {
protected:
    SocialNetwork()
    {
        overhear({FACEBOOK_CONNECTED, TRACK_EVENT});
        start({.edition = GetParam()});
    }

    void signIn()
    {
        facade().sendNotification(FACEBOOK_LOGIN);
        advance(1);
    }

    // Nothing may be announced, and the proxy must not be left half connected.
    void expectASilentFailure()
    {
        signIn();
        EXPECT_THAT(heard(), IsEmpty());
        EXPECT_FALSE(proxy<FacebookProxy>().isConnected());
    }
};

INSTANTIATE_TEST_SUITE_P(, SocialNetwork, testing::Values(Edition::WebPage, Edition::Phone),
                         [](const auto& info) { return info.param == Edition::Phone ? "Phone" : "WebPage"; });

TEST_P(SocialNetwork, SigningInReadsThePlayerAndTheirFriendsAndIsAnnouncedOnce)
{
    host.social().player.set("friends", Json::parse(R"({"data": [{"id": "7", "name": "Ida"}]})"));
    signIn();

    // The list is exact, so a second announcement or event would fail here.
    EXPECT_THAT(heard(), ElementsAre(FACEBOOK_CONNECTED, TRACK_EVENT));
    EXPECT_EQ(host.social().askedPermissions, "publish_stream, user_photos, friends_photos");
    EXPECT_EQ(proxy<FacebookProxy>().getPlayerId(), "1001");
    EXPECT_EQ(proxy<FacebookProxy>().getOwner().value().friends.at(0).name, "Ida");
}

TEST_P(SocialNetwork, ASignInThatFailsAtAnyStepEndsInSilenceAndCanBeTriedAgain)
{
    host.social().acceptsSignIn = false;
    expectASilentFailure();

    host.social().acceptsSignIn = true;
    host.social().failsReads = true;
    expectASilentFailure();

    host.social().failsReads = false;
    // The request succeeds but its body is an error object, which must count as a failure. The
    // real player is kept for the later attempts.
    const Json player = std::exchange(host.social().player, Json::parse(R"({"error": {"code": 190}})"));
    expectASilentFailure();

    host.social().player = player;
    // The network now accepts the player, but the progress cannot be read, and that alone must
    // hold back the announcement.
    host.http().fail("/unlocked/");
    signIn();
    EXPECT_THAT(heard(), IsEmpty());

    host.http().restore("/unlocked/");
    signIn();
    // One announcement after all the failed attempts shows that none of them was merely delayed.
    EXPECT_EQ(timesHeard(FACEBOOK_CONNECTED), 1);
}

TEST_P(SocialNetwork, AFeedPostNamesThePlayerAndTheVenueAndAGuestHasNone)
{
    auto& stages = proxy<StagesProxy>();
    stages.selectStage(stages.getLevels()[2], 0);
    facade().sendNotification(POST_FACEBOOK);
    EXPECT_THAT(host.social().posts, IsEmpty());

    // The name contains a placeholder of the post's own template. It must come through as typed,
    // so inserted text may not be searched for placeholders again.
    host.social().player.set("name", "Robin {LEVEL}");
    signIn();
    facade().sendNotification(POST_FACEBOOK);
    EXPECT_THAT(
        host.social().posts,
        ElementsAre(AllOf(Contains(Pair("description", AllOf(HasSubstr("Robin {LEVEL}"), HasSubstr("The Courthouse")))),
                          Contains(Pair("link", "http://127.0.0.1:8000/")))));
}

} // namespace

} // namespace vt::test
