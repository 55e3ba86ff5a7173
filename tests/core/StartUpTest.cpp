/*
 * Follows the launch from the first configuration file to the completed or failed notification,
 * with one thing broken, slow or altered at a time. Tests change the scripted host first and then
 * launch: start is for launches that should succeed, while beginLaunch followed by awaitStartUp or
 * advance lets a test look at the launch midway. Scripted answers and trouble flags stay in force
 * across launches, so loops put them back or overwrite them before the next case.
 */
#include "core/proxies/ApplicationProxy.h"
#include "core/proxies/FacebookProxy.h"
#include "core/proxies/HelpProxy.h"
#include "core/proxies/SpritesheetProxy.h"
#include "core/proxies/StagesProxy.h"
#include "kelp/mvc/proxies/AssetsProxy.h"
#include "platform/base/Strings.h"
#include "support/ApplicationTest.h"

#include <gmock/gmock.h>
#include <numeric>

namespace vt::test {

namespace {

using namespace Notifications;
using testing::DoubleEq;
using testing::ElementsAre;
using testing::Pointwise;

// One sheet whose description is spread over two files, so that the order of its pages and the
// loss of one can be tested.
constexpr const char* TWO_PAGE_SHEET =
    R"([{"Name": "orla", "Class": "Orla", "Linkage": "A,B", "Data": "sheets/a.xml,sheets/b.xml"}])";

// Takes the real stage data and changes one spot, so that a case fails for that change and for no
// other reason.
std::string editedStages(std::string_view from, std::string_view to)
{
    return replaceFirst(ScriptedHttp::content("assets/data/stages.json").body, from, to);
}

class StartUp : public ApplicationTest {
protected:
    StartUp() { overhear({INITIALIZATION_COMPLETE, INITIALIZATION_FAILED, SPRITESHEETS_READY}); }

    // Sheets are looked up by their "Class", here "Orla", while the log names them by "Name",
    // "orla".
    const std::vector<Xml>& sheetPages() { return proxy<SpritesheetProxy>().getSpritesheet("Orla")->frameDatas; }
};

TEST_F(StartUp, CompletesInBothSettingsForAGuestAndForAPlayerWhoIsSignedIn)
{
    host.http().serve(UNLOCKED_PATH, R"({"Success": true, "Level": 6})");
    for (const Edition edition : {Edition::WebPage, Edition::Phone}) {
        for (const bool isSignedIn : {false, true}) {
            SCOPED_TRACE(testing::Message() << "phone " << (edition == Edition::Phone) << ", signed in " << isSignedIn);
            // Without this, progress stored by one phone launch could turn up in the next.
            host.storage().files.clear();
            start({.edition = edition, .isSignedIn = isSignedIn});

            EXPECT_EQ(timesHeard(INITIALIZATION_COMPLETE), 1);
            EXPECT_EQ(timesHeard(SPRITESHEETS_READY), 1);
            EXPECT_EQ(proxy<FacebookProxy>().isConnected(), isSignedIn);
            // The server's 6 is bits 1 and 2; bit 0, the first stage, is added to make 7. A guest
            // has 0 here because the local state has not been asked for yet.
            EXPECT_EQ(proxy<StagesProxy>().getLevelState(), isSignedIn ? 7U : 0U);
            EXPECT_EQ(proxy<HelpProxy>().getPages().size(), 4U);
            EXPECT_TRUE(proxy<AssetsProxy>().hasAsset("GameData", "data"));
        }
    }
}

TEST_F(StartUp, TheSettingsHoldOverTheConfigurationWhereTheyAreSet)
{
    host.editSettings().set("ServerBase", "https://scores.example/v1");
    host.editSettings().set("SocialAppId", "");
    start();

    EXPECT_EQ(proxy<ApplicationProxy>().getAPIBaseURL(), "https://scores.example/v1");
    EXPECT_EQ(host.social().appId, "0");
}

TEST_F(StartUp, AFileThatIsMissingOrMisshapenIsLoggedAndStopsItOnlyWhenTheScreensNeedIt)
{
    // A case without content is a missing file; the others can be read but are cut short or have
    // the wrong shape. Configuration, copy, help and stages stop the launch. The asset index, an
    // asset and the sprite sheets are logged and passed over.
    const struct {
        const char* file;
        std::optional<std::string> content;
        const char* logLine;
        bool goesOn;
    } cases[]{
        {"apiconfig.json", {}, "Could not load config ", false},
        {"apiconfig.json", "{", "Could not load config ", false},
        {"apiconfig.json", R"({"Facebook": {}, "API": {}})", "Could not load config ", false},
        {"copy_en.xml", {}, "Could not load copy ", false},
        {"copy_en.xml", "<html/>", "Could not load copy ", false},
        {"assets.xml", {}, "Could not load asset index ", true},
        {"assets.xml", "<assets>", "Could not load asset index ", true},
        {"game_data.xml", {}, "Failed to load asset \"GameData\": assets/data/game_data.xml", true},
        {"help.json", {}, "Could not load help ", false},
        {"help.json", "{}", "Could not load help ", false},
        {"stages.json", {}, "Could not load stages ", false},
        {"stages.json", R"({"Levels": []})", "Could not load stages ", false},
        {"stages.json", editedStages(R"("Index": 2, "Name")", R"("Index": 7, "Name")"), "Could not load stages ",
         false},
        {"stages.json", editedStages("2013-10-8", "2013-13-8"), "Could not load stages ", false},
        {"spritesheets.json", {}, "Could not load spriteheet index ", true},
        {"spritesheets.json", "[", "Could not parse spritesheet.json", true},
        {"spritesheets.json", TWO_PAGE_SHEET, "Could not load spritesheet orla", true},
    };
    for (const auto& broken : cases) {
        SCOPED_TRACE(std::string(broken.file) + ": " + broken.content.value_or("missing").substr(0, 40));
        host.forgetPrinted();
        // Absent content is served as a 404 with an empty body.
        host.http().serve(broken.file, broken.content.value_or(""), broken.content ? 200 : 404);
        beginLaunch({.edition = Edition::Phone});

        EXPECT_EQ(awaitStartUp(), broken.goesOn);
        // The extra second gives a stray notification time to arrive, which the exact lists below
        // would then catch.
        advance(1);
        // SPRITESHEETS_READY comes even when the sheets are what is broken, so nothing that waits
        // for it is left hanging.
        if (broken.goesOn)
            EXPECT_THAT(heard(), ElementsAre(INITIALIZATION_COMPLETE, SPRITESHEETS_READY));
        else
            EXPECT_THAT(heard(), ElementsAre(INITIALIZATION_FAILED));
        EXPECT_TRUE(host.hasPrinted(broken.logLine));
        // The next case must find this file intact, or two faults would overlap.
        host.http().restore(broken.file);
    }
}

TEST_F(StartUp, NoStepRunsAfterTheOneThatFailedAndTheHostStillLearnsOfTheErrorBox)
{
    // The copy is left without an answer, so the launch is stuck at that step and no screen is up
    // yet.
    host.http().hang("copy_en.xml");
    beginLaunch();
    advance(1);
    EXPECT_FALSE(host.hasShownFirstScreen());

    EXPECT_FALSE(awaitStartUp());
    advance(1);
    // The host must hear of a first screen on failure too, since the error box is that screen.
    EXPECT_TRUE(host.hasShownFirstScreen());
    EXPECT_EQ(host.social().appId, "");
    // The asset index comes after the copy, so a request for it would mean that the launch had
    // carried on.
    EXPECT_TRUE(host.http().requests("assets.xml").empty());
}

TEST_F(StartUp, TroubleWithTheSocialNetworkStopsAPageThatReachedItAndNeverAPhone)
{
    // Each case names the trouble by a pointer to the flag it raises. A page without the SDK
    // carries on as if for a guest, but one that has reached the network stops when it fails; a
    // phone goes on without a connection.
    const struct {
        Edition edition;
        bool ScriptedSocial::*trouble;
        bool goesOn;
    } cases[]{
        {Edition::WebPage, &ScriptedSocial::isSdkMissing, true},
        {Edition::WebPage, &ScriptedSocial::failsInit, false},
        {Edition::WebPage, &ScriptedSocial::failsReads, false},
        {Edition::Phone, &ScriptedSocial::failsReads, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        host.social().*each.trouble = true;
        beginLaunch({.edition = each.edition, .isSignedIn = true});

        EXPECT_EQ(awaitStartUp(), each.goesOn);
        EXPECT_FALSE(proxy<FacebookProxy>().isConnected());
        // Lowered again so that the next case has one trouble alone.
        host.social().*each.trouble = false;
    }
}

TEST_F(StartUp, FailsWhenTheProgressOfASignedInPlayerCannotBeRead)
{
    // Unlike trouble with the network itself, this stops a phone as well as a page.
    host.http().fail(UNLOCKED_PATH);
    for (const Edition edition : {Edition::WebPage, Edition::Phone}) {
        beginLaunch({.edition = edition, .isSignedIn = true});
        EXPECT_FALSE(awaitStartUp());
    }
}

TEST_F(StartUp, APageOpenedFromDiskDoesNotDependOnWhatTheSdkAnswers)
{
    // The scheme is in capitals, so it has to be recognised whatever its case. The failing init
    // would stop a page that was served over HTTP.
    host.editInfo().applicationUrl = "FILE:///games/index.html";
    host.social().failsInit = true;
    start();

    EXPECT_EQ(timesHeard(INITIALIZATION_COMPLETE), 1);
    EXPECT_EQ(timesHeard(INITIALIZATION_FAILED), 0);
}

TEST_F(StartUp, WithoutItsCataloguesItStopsWithAnErrorForTheHostToShow)
{
    host.http().fail("Catalogue.json");
    beginLaunch();

    // The error leaves through the host's own loop as an exception, so it surfaces while time is
    // advanced and not from beginLaunch.
    EXPECT_THAT([this] { advance(1); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("pictures and fonts")));
}

TEST_F(StartUp, EachStepAnnouncesItsShareOfTheBar)
{
    overhear({SET_INIT_STEP_VALUE});
    host.http().serve("spritesheets.json", TWO_PAGE_SHEET);

    start({.edition = Edition::Phone});
    // The order matters as much as the values, since the lists are compared pair by pair. A step
    // added to the launch or moved within it has to be entered here.
    const std::vector onAPhone{0.01, 0.02, 0.1, 0.02, 0.02, 0.145, 0.145, 0.145, 0.145, 0.02, 0.02, 0.2};
    EXPECT_THAT(bodiesHeard(SET_INIT_STEP_VALUE), Pointwise(DoubleEq(), onAPhone));

    host.http().serve("spritesheets.json", "[]");
    start();
    const auto inAPage = bodiesHeard(SET_INIT_STEP_VALUE);
    // A page's shares must fill the bar exactly; the tolerance covers the rounding in the sum.
    EXPECT_NEAR(std::accumulate(inAPage.begin(), inAPage.end(), 0.0), 1, 1e-9);
}

TEST_F(StartUp, WaitsOnlyForAssetsThatAreRequiredWithAPlainYes)
{
    overhear({ASSET_COMPLETE, ASSET_FAILED, GAME_COMPLETE, GAME_FAILED});
    // "YES" in capitals does not count as required, "yes" does, and an asset nested in another
    // element is found as well.
    host.http().serve("assets.xml", R"(<assets>
        <asset id="Slow" type="data" required="YES">extra/slow</asset>
        <asset id="Lost" type="data">extra/lost</asset>
        <more><asset id="Needed" type="data" required="yes">extra/needed</asset></more>
    </assets>)");
    host.http().hang("extra/");
    // Set after the wider rule for "extra/", so that this one file fails at once while the other
    // two hang.
    host.http().fail("extra/lost");
    beginLaunch();
    advance(1);
    // The lost asset is optional, so it is reported as GAME_FAILED, and the launch still waits for
    // "Needed".
    EXPECT_THAT(heard(), ElementsAre(GAME_FAILED));

    host.http().answer("extra/needed", {200, "text"});
    EXPECT_TRUE(awaitStartUp());
    host.http().answer("extra/slow", {200, "text"});
    tick();
    // A required asset is announced with ASSET_COMPLETE and an optional one with GAME_COMPLETE,
    // even when it arrives after the launch is over.
    EXPECT_THAT(bodiesHeard(ASSET_COMPLETE), ElementsAre("Needed"));
    EXPECT_THAT(bodiesHeard(GAME_COMPLETE), ElementsAre("Slow"));
}

TEST_F(StartUp, APhoneWaitsForTheSpriteSheetsAndAPageDoesNot)
{
    host.http().serve("spritesheets.json", TWO_PAGE_SHEET);
    host.http().hang("sheets/a.xml");
    host.http().serve("sheets/b.xml", "<second/>");
    for (const Edition edition : {Edition::WebPage, Edition::Phone}) {
        beginLaunch({.edition = edition});
        advance(1);
        // With the first page of the sheet held back, the page edition has already completed and
        // the phone has not.
        EXPECT_EQ(timesHeard(INITIALIZATION_COMPLETE), edition == Edition::Phone ? 0 : 1);
        EXPECT_FALSE(proxy<SpritesheetProxy>().isDataReady());

        host.http().answer("sheets/a.xml", {200, "<first/>"});
        tick();
        // Both editions end with the same order, so listeners may count on completion coming
        // before the sheets.
        EXPECT_THAT(heard(), ElementsAre(INITIALIZATION_COMPLETE, SPRITESHEETS_READY));
        // The second file arrived first, yet the pages stand in the order of the "Data" list,
        // which their index depends on.
        EXPECT_EQ(sheetPages()[0].name(), "first");
        EXPECT_EQ(sheetPages()[1].name(), "second");
    }
}

TEST_F(StartUp, ADenseScreenGetsTheDoubleSizedDescriptionsAndADamagedOneLeavesOnlyItsOwnSlotEmpty)
{
    host.http().serve("spritesheets.json", TWO_PAGE_SHEET);
    host.http().serve("sheets/a@2x.xml", "<cut");
    host.http().serve("sheets/b@2x.xml", "<large/>");
    host.http().serve("sheets/b.xml", "<small/>");

    // One pixel of width separates the two launches: at a height of 1080, 1741 takes the "@2x"
    // files and 1740 the plain ones.
    start({.edition = Edition::Phone, .width = 1741, .height = 1080});
    // The damaged description leaves an empty page in its place instead of being dropped, so the
    // second page keeps its index.
    EXPECT_TRUE(sheetPages()[0].isEmpty());
    EXPECT_EQ(sheetPages()[1].name(), "large");

    start({.edition = Edition::Phone, .width = 1740, .height = 1080});
    EXPECT_EQ(sheetPages()[1].name(), "small");
}

} // namespace

} // namespace vt::test
