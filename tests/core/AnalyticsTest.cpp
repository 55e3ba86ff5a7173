/*
 * Starts the application, sends one tracking notification and inspects the bodies of the POST
 * requests that result. Starting posts GameStart by itself, so that body comes first and
 * LevelStart second. The start happens inside postsAfterAStageStarts(), so a test has to edit the
 * host's settings or version before it calls that.
 */
#include "core/proxies/ApplicationProxy.h"
#include "support/ApplicationTest.h"

#include <gmock/gmock.h>

namespace vt::test {

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Analytics : public ApplicationTest {
protected:
    std::vector<std::string> postsAfterAStageStarts(Edition edition)
    {
        start({.edition = edition});
        facade().sendNotification(Notifications::TRACK_EVENT, "LevelStart/8");
        tick();

        std::vector<std::string> bodies;
        for (const HttpRequest& request : host.http().requests()) {
            // Skips requests of other methods, which are not tracking posts.
            if (request.method == HttpRequest::Method::Post)
                bodies.push_back(request.body);
        }
        return bodies;
    }
};

TEST_F(Analytics, OnlyTheFirstEventStartsASessionAndAllCarryOneClientId)
{
    const auto posts = postsAfterAStageStarts(Edition::WebPage);

    const std::string clientId = proxy<ApplicationProxy>().getUUID();
    // A UUID in text form has 32 hexadecimal digits and four hyphens.
    EXPECT_EQ(clientId.size(), 36U);
    // The slash in the event's name is percent-encoded as %2F.
    EXPECT_THAT(posts, ElementsAre(AllOf(HasSubstr("ea=GameStart"), HasSubstr("&sc=start")),
                                   AllOf(HasSubstr("ea=LevelStart%2F8"), Not(HasSubstr("&sc=")))));
    EXPECT_THAT(posts, Each(AllOf(HasSubstr("tid=local-web&cid=" + clientId), HasSubstr("vp=960x550"),
                                  Not(HasSubstr("&sr=")))));
    EXPECT_TRUE(host.hasPrinted("Tracking Failed (LevelStart/8)"));
}

TEST_F(Analytics, APhoneAlsoTellsItsVersionAndItsScreen)
{
    host.editInfo().applicationVersion = "1.2.3";

    // Takes the second body, LevelStart; at() throws if it was never posted.
    EXPECT_THAT(postsAfterAStageStarts(Edition::Phone).at(1),
                AllOf(HasSubstr("tid=local-mobile"), HasSubstr("av=1.2.3"), HasSubstr("vp=1136x640&sr=1136x640")));
}

TEST_F(Analytics, NothingIsPostedWithoutACollectAddress)
{
    host.editSettings().set("AnalyticsCollectUrl", "");

    EXPECT_THAT(postsAfterAStageStarts(Edition::WebPage), testing::IsEmpty());
}

} // namespace

} // namespace vt::test
