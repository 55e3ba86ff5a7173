/*
 * Runs the hosted game module through whole life cycles on small made-up stages: loading, play,
 * reload, failure and release. A test usually begins a load, lets simulated time pass, starts
 * play, and then reads the notifications heard, the HUD and the world. Order matters, because
 * loading, the end of loading and the start of play are separate steps, and several tests stop
 * between them. The fixture can also leave many things unfinished at once, so that a reload or a
 * release has something to clean up. Script, world and HUD belong to the current stage and are
 * therefore fetched anew through the helpers.
 */
#include "game/SmallStageTest.h"
#include "game/VTNativeGameMediator.h"
#include "game/VTSceneGame.h"
#include "game/assets/GameAssets.h"
#include "game/hud/TextLayer.h"
#include "platform/render/IRenderer.h"
#include "platform/tween/TweenClock.h"

#include <gmock/gmock.h>

namespace vt::test {

namespace {

using testing::DoubleEq;
using testing::ElementsAre;

constexpr const char* BACKGROUND = "assets/backgrounds/TeaShop1.png";

const SmallStage BUSY_STAGE{
    .pickups = R"(<pickup linkage="PickupMop" x="600" y="600"/><pickup linkage="PickupReceipt" x="680" y="600"/>)",
    .props = R"(<prop linkage="CorbinSpritesheet" x="750" y="600" route="0,2"/>
                <prop linkage="Customer1Spritesheet" interaction_id="customer" x="900" y="300" action="idle_side"/>)"};

class GameModule : public SmallStageTest {
protected:
    // Listening from the start lets a test that checks the whole list of heard notifications
    // notice a punishment that ends after its stage has gone.
    GameModule() { overhear({GameNotifications::END_PATROL_PUNISHMENT}); }

    /// Leaves a walk, a loose call, a tutorial step, an offer and the end of a punishment pending.
    void stirEverythingUp()
    {
        // She starts on the mop at (600, 600), so acting takes it, and she holds an item when she
        // is caught.
        act();
        // The finger goes down and drags but is never lifted, so on mobile a touch is left pending
        // too.
        if (VTGameUI::isMobile()) {
            touchDown({300, 300});
            touchMove({400, 300});
        }
        walkIntoBrother();
        // The call is queued behind a walk of one second. It reports a failure if the walk is
        // still being run once its stage should be gone.
        script().direct(script().propWithId("customer")).walk({100, 0}, 1).call([] {
            ADD_FAILURE() << "a walk went on";
        });
        script()._loose.delayedCall(1, [] { ADD_FAILURE() << "a loose call ran"; });
        script().mediator().showTutorialStep({"Look", 1, "PickupReceipt"});
        // This step is due in one second, so it is still waiting when the caller reloads or
        // releases, while the step shown just before is already on screen.
        script().mediator().showTutorialStepIn(1, {"Later", 2});
        facade().sendNotification(GameNotifications::SHOW_SIMPLE_RESPONSE, "Stale");
        // The catch above has been heard by now. Clearing the list means that whatever heard()
        // returns later arrived after this point.
        forgetHeard();
    }
};

// Holds back the background picture to show that a stage which is built is not yet ready, then
// plays that stage to its end.
TEST_F(GameModule, PlayWaitsForBothTheStageAndTheHostAndReportsItsTime)
{
    overhear({Notifications::LEVEL_INIT_PROGRESS});
    host.http().hang(BACKGROUND);
    beginLoad({BUSY_STAGE});
    advance(2);
    // Progress climbs by 0.075 to 0.3, then on to 1, although the background is still hanging.
    // Full progress therefore does not mean ready, which is why MAZE_READY must still be unheard.
    EXPECT_THAT(bodiesHeard(Notifications::LEVEL_INIT_PROGRESS),
                ElementsAre(DoubleEq(0.075), DoubleEq(0.15), DoubleEq(0.225), DoubleEq(0.3), DoubleEq(0.55),
                            DoubleEq(0.775), DoubleEq(1), 1));
    EXPECT_EQ(timesHeard(Notifications::MAZE_READY), 0);

    host.http().answer(BACKGROUND, ScriptedHttp::content(BACKGROUND));
    advance(2);
    EXPECT_EQ(timesHeard(Notifications::MAZE_READY), 1);
    // A ready stage waits: the game runs only once the host starts play.
    EXPECT_FALSE(isRunning());

    startPlay();
    // Stalled time counts as play. The 64 seconds and the walk to the finish area at x 100 to 200
    // make 65, which the clock shows as 1:05.
    stall(64);
    walkUntil(Key::Left, [&] { return !isRunning(); });
    EXPECT_EQ(finishingTime(), 65);
    EXPECT_EQ(hud().clock().label().text(), "1:05");
    EXPECT_EQ(timesPlayed("VictorySound"), 1);

    host.http().restore(BACKGROUND);
    facade().sendNotification(Notifications::START_GAME);
    facade().sendNotification(Notifications::LEVEL_READY);
    // The notifications do not start play within the same call. It begins once time advances, and
    // has to do so within one second.
    EXPECT_FALSE(isRunning());
    EXPECT_TRUE(advanceUntil([&] { return isRunning(); }, 1));
}

TEST_F(GameModule, NothingMovesUnderTheSplashBeforePlayBeginsNorAfterAReload)
{
    // Both stages are alike, so the same expectations hold before and after the reload. A route of
    // 300 to the right gives him plenty of room to be seen moving.
    const SmallStage patrolled{.props = R"(<prop linkage="CorbinSpritesheet" x="750" y="600" route="300,0"/>)"};
    // He is looked up on every call, so after the reload this reads the new stage's brother and
    // not the old one.
    const auto brother = [&] { return script().propWithLinkage<AnimatedProp>("CorbinSpritesheet").anchor(); };
    beginLoad({patrolled, patrolled});
    for (int stage = 0; stage < 2; ++stage) {
        SCOPED_TRACE(stage == 0 ? "the first stage" : "the next stage, after a reload");
        if (stage > 0)
            beginReload(stage);
        requireLoad();
        // Two seconds are far more than he needs to show movement: in play, half a second is
        // enough to take him past 750.
        advance(2);
        EXPECT_EQ(brother(), Point(750, 600)) << "under the splash";

        startPlay();
        advance(0.5);
        EXPECT_GT(brother().x, 750) << "in play";
    }
}

TEST_F(GameModule, PlayUploadsNoTextureWhicheverPageAnActionLiesOn)
{
    beginLoad({BUSY_STAGE});
    // One frame is drawn while loading and another after play starts, so textures can be uploaded
    // before the counts below are read.
    drawFrame();
    requireLoad();
    startPlay();
    drawFrame();

    auto& brother = script().propWithLinkage<AnimatedProp>("CorbinSpritesheet");
    // The actions may lie on different pages of his sheet. Switching to one of them and drawing
    // must find its page uploaded already, so each frame has to report zero uploads.
    for (const char* action : {"dizzied_front", "drink_front", "eat_front", "fall_front", "idle_front", "walk_back"}) {
        brother.play(action);
        drawFrame();
        EXPECT_EQ(host.window().renderer()->statistics().uploads, 0) << action;
    }
}

TEST_F(GameModule, AReloadLeavesNothingOfTheLastStage)
{
    playStages({BUSY_STAGE, {.props = R"(<prop linkage="AnselmSpritesheet" x="100" y="100" route="50,0"/>
                                         <prop linkage="CorbinSpritesheet" x="900" y="100" route="50,0"/>)"}},
               {.isFirstTry = true});
    stirEverythingUp();
    reload(1);
    // This outlasts everything left pending: the walk, loose call and tutorial step of one second
    // each, and the punishment of about three. A leftover would run in this time and be noticed.
    advance(3.5);

    EXPECT_THAT(heard(), ElementsAre(Notifications::MAZE_READY.text));
    EXPECT_TRUE(isRunning());
    EXPECT_EQ(position(), START);
    // The new clock counts whole seconds from zero: 3.5 seconds of play read 3, without the ten
    // that the catch cost on the last stage.
    EXPECT_EQ(clockSeconds(), 3);
    // Joined together, the five texts are empty only if each of them is, so one comparison covers
    // the held item, the HUD and the tutorial.
    EXPECT_EQ(
        heldItem() + hud().heldItem().mainLinkage() + hud().heldItem().swapLinkage() + helpText() + tutorialText(), "");
    EXPECT_FALSE(hud().caughtPopup().isShown());
    // Corbin was converted for the first stage and appears in both. He is listed once, so the
    // reload converted Anselm alone.
    EXPECT_THAT(GameAssets::instance().convertedTextures(), ElementsAre("CorbinSpritesheet", "AnselmSpritesheet"));
}

TEST_F(GameModule, TheStageIsStackedByDepthAndAGroupsFollowersStandAboveIt)
{
    // The first prop is compared with group 0, so it follows too. Play would soon restack the heroine among them.
    beginLoad({{.props = R"(<prop linkage="PropTable" interaction_id="first" x="300" y="150" group_depth="0"/>
                           <prop linkage="PropTable" interaction_id="back" x="300" y="200"/>
                           <prop linkage="PropTable" interaction_id="chair" x="900" y="400" group_depth="2"/>
                           <prop linkage="PropTable" interaction_id="sitter" x="900" y="300" group_depth="2"/>)"}});
    requireLoad();

    // Children are listed from back to front, so comparing addresses in this order checks the
    // stacking itself.
    std::vector<const Node*> order;
    for (const NodePtr& child : world().actors().children())
        order.push_back(child.get());
    // By depth come back at 200, chair at 400 and the heroine at 600. The followers come after
    // them: by y alone, first at 150 would lie behind back, and sitter at 300 behind the chair it
    // shares group 2 with.
    EXPECT_THAT(order, ElementsAre(&prop("back"), &prop("chair"), &world().heroine(), &prop("first"), &prop("sitter")));
}

TEST_F(GameModule, OnAPhoneEachTextOfTheHudIsAskedForOnceAndStaysInTheOverlay)
{
    playStages({BUSY_STAGE, BUSY_STAGE}, {.launch = {.edition = Edition::Phone}, .isFirstTry = true});
    const auto module = facade().retrieveMediator<VTNativeGameMediator>(VTNativeGameMediator::MEDIATOR_NAME);
    // Counts the children of the text layer found directly under the game. A result of -1 means
    // that there is no such layer, which no expected count can match.
    const auto fields = [&] {
        for (const NodePtr& child : module->game()->children()) {
            if (const auto* overlay = dynamic_cast<const TextLayer*>(child.get()))
                return overlay->numChildren();
        }
        return -1;
    };

    EXPECT_EQ(fields(), 4) << "the clock, the help tab and the caught popup's two";
    // On a first try the tutorial popup appears about a second into play and brings one more text,
    // making five.
    advance(1.1);
    ASSERT_NE(hud().tutorialPopup(), nullptr);
    EXPECT_EQ(fields(), 5);
    // Going to the other stage and back would raise the count if a reload left old texts behind or
    // asked for the lasting ones again.
    reload(1);
    reload(0);
    advance(1.1);
    EXPECT_EQ(fields(), 5);
}

TEST_F(GameModule, ReleaseLeavesNothingRunningOrAlive)
{
    // One stage is played and released before the first count, so whatever stays for good after a
    // first run is part of the baseline.
    playStage(BUSY_STAGE, {.launch = {.edition = Edition::Phone}, .isFirstTry = true});
    releaseModule();
    // Four seconds pass before counting, so delayed calls that outlived the module get their
    // chance to run and report a failure.
    const auto census = [&] {
        advance(4);
        return std::vector{Object::liveCount(), Subscription::liveCount(), runtime().frameEvent().listenerCount(),
                           Runtime::shared<TweenClock>().animationCount()};
    };
    const auto before = census();

    // Releasing after 0, 2 and 5 frames interrupts loading at different points, and each time the
    // counts must return to the baseline.
    for (const int framesOfLoading : {0, 2, 5}) {
        hostModule();
        tick(framesOfLoading);
        releaseModule();
        EXPECT_EQ(census(), before) << "released after " << framesOfLoading << " frames";
    }

    hostModule();
    requireLoad();
    startPlay();
    stirEverythingUp();
    releaseModule();
    EXPECT_EQ(census(), before);
    // The list was cleared while the stage was being stirred up, so anything in it now was sent
    // during or after the release.
    EXPECT_THAT(heard(), testing::IsEmpty());
}

TEST_F(GameModule, AStageThatCannotBeBuiltFailsWithItsReasonAndTheNextStillPlays)
{
    const std::vector<std::pair<SmallStage, std::string>> faults = {
        {{.logic = "Nonsense"}, "level 1 (Nonsense): there is no script Nonsense"},
        {{.props = R"(<prop linkage="PropStranger"/>)"}, "has no props_data entry"},
        {{.props = R"(<prop linkage="PropUndrawn"/>)"}, "level 3 (Probe): there is no picture PropUndrawn"},
        {{.props = R"(<prop linkage="NobodySpritesheet"/>)"},
         "level 4 (Probe): there is no sprite sheet NobodySpritesheet"},
        {{.pickups = R"(<pickup linkage="PickupUndrawn"/>)"}, "level 5 (Probe): there is no picture PickupUndrawn"},
    };
    // A sound stage takes index 0, so the first fault becomes level 1 and the numbers in the
    // expected messages match.
    std::vector<SmallStage> stages(1);
    for (const auto& fault : faults)
        stages.push_back(fault.first);
    playStages(stages);
    // Asks for play as usual after the load has failed. GAME_FAILED must be the one thing heard,
    // and the reason must have been printed.
    const auto expectFailure = [&](int index, const std::string& reason) {
        beginReload(index);
        advance(1);
        startPlay();
        EXPECT_THAT(heard(), ElementsAre(Notifications::GAME_FAILED.text)) << reason;
        EXPECT_TRUE(host.hasPrinted(reason)) << reason;
    };

    int index = 0;
    for (const auto& fault : faults) {
        expectFailure(++index, fault.second);
        EXPECT_FALSE(isRunning());
    }
    // The sound stage and the five faults have indices 0 to 5, so 11 lies past the end.
    expectFailure(11, "there is no level 11");
    host.http().fail(BACKGROUND);
    // Level 0 played before. This time the failed request for its background is what stops it.
    expectFailure(0, "TeaShop1.png did not arrive");

    host.http().restore(BACKGROUND);
    reload(0);
    EXPECT_TRUE(isRunning());
}

TEST_F(GameModule, MalformedLevelDataFailsTheLoad)
{
    // The elements are never closed. The application is started directly because beginLoad would
    // put its own well-formed data in place of this.
    startApplication({.levelData = "<game><levels>"});
    hostModule();
    EXPECT_FALSE(awaitLoad());
    releaseModule();
}

TEST_F(GameModule, ByItselfItPlaysTheFirstStageAtOnce)
{
    // A standalone launch is given no level data by the test, so the file is served over the
    // scripted HTTP before the launch begins.
    host.http().serve("game_data.xml", levelData({BUSY_STAGE}));
    beginLaunch({.edition = Edition::Standalone});
    StageLogic::registerScript<ProbeScript>("Probe");

    // Nothing here calls startPlay: the game has to begin by itself. The mediator may not be
    // registered in the first frames, hence the null check before its game is read.
    ASSERT_TRUE(advanceUntil([] {
        const auto module = facade().retrieveMediator<VTNativeGameMediator>(VTNativeGameMediator::MEDIATOR_NAME);
        return module && module->game()->root()->isRunning();
    }));
    act();
    EXPECT_THAT(script().hooks, ElementsAre("took PickupMop"));
    EXPECT_EQ(runtime().frameRate(), 30);
}

} // namespace

} // namespace vt::test
