/*
 * Checks what a stage script can do to the world: draw and move its actors, direct them through
 * queued steps, time its own calls, play animations and run the tutorial. The tests act through
 * the script and its mediator and then read actors, collision map and HUD. Two kinds of time run
 * side by side, since directed movement stops with the game while loose calls go on through a
 * pause.
 */
#include "game/SmallStageTest.h"
#include "platform/display/Painter.h"
#include "platform/display/Stage.h"
#include "platform/render/DrawList.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace vt::test {

namespace {

// The heroine starts at (600, 600), away from all of these, so nothing happens unless the script
// or the test causes it. The customer's row, 300, lies behind the table's, 400.
const SmallStage WITH_A_CUSTOMER{.pickups = R"(<pickup linkage="PickupMop" x="300" y="300"/>)", .props = R"(
    <prop linkage="Customer1Spritesheet" interaction_id="customer" x="900" y="300" action="idle_side"/>
    <prop linkage="PropTable" interaction_id="table" x="1000" y="400"/>)"};

class Script : public SmallStageTest {
protected:
    static AnimatedProp& customer() { return script().propWithId<AnimatedProp>("customer"); }

    // Children are drawn in list order, so a lower index means further back.
    bool isDrawnBehind(const Node& back, const Node& front) const
    {
        return world().actors().getChildIndex(back) < world().actors().getChildIndex(front);
    }
};

/// The quads that the node draws, in its parent's pixels.
std::vector<Quad> drawnBy(const Node& node)
{
    DrawList list{Stage::instance().stageWidth() * 4, Stage::instance().stageHeight() * 4};
    node.paint(Painter(list, Stage::instance().density()));
    return list.quads;
}

TEST_F(Script, PropsPeopleAndPickupsDrawTheirPicturesInsideTheirBoundsAsTheyMove)
{
    playStage(WITH_A_CUSTOMER);
    const Prop& table = prop("table");
    const Texture texture = VTGameUI::getPropTexture(table.linkage());
    // Centred on its anchor and standing on it, margins and all.
    EXPECT_EQ(table.localBounds(), (Rect{-texture.width() / 2, -texture.height(), texture.width(), texture.height()}));

    const std::vector<std::pair<std::string, const Node*>> actors{
        {"a prop", &table}, {"a person", &customer()}, {"a pickup", &pickup("PickupMop")}};
    // Bounds are in stage units and the drawn quads in pixels, so bounds are multiplied by the
    // density before the two are compared.
    const double density = Stage::instance().density();
    // Each draws its picture last. The person steps through her frames and the pickup bobs; the prop stays put.
    customer().play("walk_side");
    // Holds the different pictures seen of each actor as pairs of height on screen and offset in
    // the texture. A bobbing pickup changes the first and a new frame the second, so either counts
    // as movement.
    std::map<std::string, std::set<std::pair<double, double>>> pictures;
    for (int moment = 0; moment < 4; ++moment) {
        for (const auto& [name, actor] : actors) {
            const Rect bounds = actor->bounds();
            // One pixel of tolerance on each side allows for edges that do not fall on whole
            // pixels.
            const Rect inPixels =
                Rect{bounds.x * density, bounds.y * density, bounds.width * density, bounds.height * density}.inflated(
                    1);
            const std::vector<Quad> quads = drawnBy(*actor);
            ASSERT_FALSE(quads.empty()) << name;
            pictures[name].insert({quads.back().transform.map(quads.back().rect).y, quads.back().mapping.tx});
            for (const Quad& quad : quads) {
                const Rect area = quad.transform.map(quad.rect);
                EXPECT_TRUE(inPixels.contains(area.topLeft()) && inPixels.contains({area.right(), area.bottom()}))
                    << name << " at " << moment << ": " << testing::PrintToString(area) << " outside "
                    << testing::PrintToString(inPixels);
            }
            // Standing on the anchor: the bottom of the frame lies at or below it, the top above it.
            EXPECT_LT(bounds.y, actor->y()) << name;
            EXPECT_GE(bounds.bottom(), actor->y() - 1) << name;
        }
        // Four moments 0.13 seconds apart are enough for the person to change frame and the pickup
        // to bob, which the set sizes below confirm.
        advance(0.13);
    }
    EXPECT_EQ(pictures["a prop"].size(), 1U);
    EXPECT_GT(pictures["a person"].size(), 1U);
    EXPECT_GT(pictures["a pickup"].size(), 1U);
}

TEST_F(Script, DirectionsMoveTurnAndRestackAnActorWhoThenBlocksWhereSheEnds)
{
    playStage(WITH_A_CUSTOMER);
    EXPECT_TRUE(isDrawnBehind(customer(), prop("table")));
    // The steps run one after another. After the wait she is set 5 lower at once, walks 100 to the
    // left, then goes a further 30 left to row 700, which ends at (770, 700) after two seconds.
    script()
        .direct(customer())
        .wait(0.5)
        .play("walk_side")
        .mirror()
        .walk({0, 5}, 0)
        .walk({-100, 0}, 0.5)
        .play("walk_front")
        .walkToRow(-30, 700, 1)
        .rest("idle_side")
        .refreshBounds();

    // The wait takes 0.5 and half of the first walk 0.25, so she is halfway from 900 to 800.
    advance(0.75);
    EXPECT_NEAR(customer().anchorX(), 850, 4);
    EXPECT_EQ(customer().anchorY(), 305);
    EXPECT_EQ(customer().currentAction(), "walk_side");
    stall(5);
    tick();

    EXPECT_EQ(customer().position(), world().maze().projection().position2Dto3D({770, 700}));
    EXPECT_LT(customer().scaleX(), 0);
    EXPECT_EQ(customer().currentAction(), "idle_side");
    EXPECT_TRUE(world().actors().movers().empty());
    // Her new row, 700, is in front of the heroine's 600, so she has been restacked on the way.
    EXPECT_TRUE(isDrawnBehind(world().heroine(), customer()));
    // Her blocking area covers 25 to each side and 40 upwards. It now holds (770, 690), and
    // refreshing the bounds has freed (900, 290) where she stood.
    EXPECT_TRUE(collisionMap().isBlocked({770, 690}));
    EXPECT_FALSE(collisionMap().isBlocked({900, 290}));
}

TEST_F(Script, APauseHoldsWalksButNotLooseCallsAndIsNotCounted)
{
    playStage(WITH_A_CUSTOMER);
    script().direct(customer()).walk({-200, 0}, 2);
    bool looseCallRan = false;
    // The call is due 0.4 seconds into the pause below. It runs then, but the slide it orders is
    // game movement and has to wait for play to resume.
    script()._loose.delayedCall(1.5, [&] {
        looseCallRan = true;
        script().direct(script().propWithId("table")).slide({50, 0}, 0.5);
    });
    advance(1.1);

    pauseGame();
    const Point held = customer().anchor();
    advance(2);
    stall(30);
    EXPECT_TRUE(looseCallRan);
    EXPECT_EQ(customer().anchor(), held);
    EXPECT_EQ(prop("table").anchorX(), 1000);

    resumeGame();
    // The two stretches of play make 2.2 seconds: enough to finish her walk of two and the table's
    // slide of a half, and read as 2 on the clock.
    advance(1.1);
    EXPECT_EQ(customer().anchorX(), 700);
    EXPECT_EQ(prop("table").anchorX(), 1050);
    EXPECT_EQ(clockSeconds(), 2);
}

TEST_F(Script, AShotPlaysOnceWhileSheSteersAndAnUnknownActionChangesNothing)
{
    playStage(WITH_A_CUSTOMER);
    script().mediator().playPlayerAnimation("shoot_side");
    // Steering left would normally turn her and start the walk. While the shot plays, it changes
    // neither her action nor the way she faces.
    hold(Key::Left, 0.05);
    EXPECT_EQ(world().heroine().currentAction(), "shoot_side");
    EXPECT_GT(world().heroine().scaleX(), 0);
    advance(1.5);
    EXPECT_EQ(world().heroine().currentAction(), "idle_side");

    customer().play("juggle");
    // The unknown action is reported, and she keeps the one she had.
    EXPECT_EQ(customer().currentAction(), "idle_side");
    EXPECT_TRUE(host.hasPrinted("no frames for the action juggle"));
}

TEST_F(Script, TheTutorialRunsOnAFirstTryAndTheEarliestPendingStepWins)
{
    playStage(WITH_A_CUSTOMER, {.launch = {.edition = Edition::Phone}, .isFirstTry = true});
    advance(1.1);
    EXPECT_FALSE(hud().clock().label().visible());

    StageLogicMediator& channel = script().mediator();
    // Step 3 is due 0.1 before step 4. Showing it drops the other, so after a full second the
    // steps seen are 0 and 3.
    channel.showTutorialStepIn(0.5, {"Take the mop", 3, "PickupMop", -20, -90, true, true});
    channel.showTutorialStepIn(0.6, {"Too late", 4});
    advance(1);
    EXPECT_THAT(tutorialSteps(), testing::ElementsAre(0, 3));
    EXPECT_EQ(script().tutorialStep, 3);
    EXPECT_EQ(tutorialText(), "Take the mop");
    const TutorialPopup& popup = *hud().tutorialPopup();
    // The popup ends 10 short of the right edge of a screen of 1136 by 640, and 85 above its
    // bottom.
    EXPECT_EQ(popup.position(), (Point{1136 - 10 - popup.width(), 640 - 85 - popup.height()}));
    EXPECT_TRUE(popup.bounds().contains(popup.label().globalBounds().centre()));
    EXPECT_EQ(pickup("PickupMop").numChildren(), 1) << "the arrow";

    // The notification is sent directly, without a catch, to test the popup's reaction on its own.
    facade().sendNotification(GameNotifications::START_PATROL_PUNISHMENT, "Corbin");
    EXPECT_FALSE(popup.label().visible()) << "its native text would lie over the caught popup";
    facade().sendNotification(GameNotifications::END_PATROL_PUNISHMENT);
    EXPECT_TRUE(popup.label().visible());

    channel.completeTutorialStep();
    // The popup goes away over a short time, and the arrow on the mop has to go with it.
    advance(0.4);
    EXPECT_FALSE(popup.label().visible());
    EXPECT_EQ(pickup("PickupMop").numChildren(), 0);
}

} // namespace

} // namespace vt::test
