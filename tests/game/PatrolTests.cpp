/*
 * Checks the brothers who patrol a stage: how they walk their routes, catch the heroine, are held
 * by a distraction, and are knocked over by projectiles. A test builds a stage with one or two
 * brothers, brings the heroine or a projectile to them, and lets time pass in measured pieces
 * around the moment of interest. Pausing is mixed in because punishments, distractions and falls
 * run on game time and must neither be cut short nor run on under the menu.
 */
#include "game/SmallStageTest.h"

#include <gmock/gmock.h>

namespace vt::test {

namespace {

// Both props start hidden and are brought into play by launch(). The trap has an interaction
// trigger so that a test can see it lose it after the hit.
const std::string PROJECTILES = R"(
    <prop linkage="PropUnderwearProjectile" interaction_id="shot" vis="n"/>
    <prop linkage="PropMarbleTrap" interaction_id="trap" vis="n" trigger="1"/>)";

class Patrol : public SmallStageTest {
protected:
    const PatrollingProp& brother() const { return *patrols().front(); }

    // Places the projectile and registers it as a mover before launching it. A speed of zero
    // leaves it lying where it is, as a trap does. The same prop can be launched again after its
    // flight has ended.
    static ProjectileProp& launch(std::string_view id, Point from, Point speed)
    {
        auto& projectile = script().propWithId<ProjectileProp>(id);
        projectile.moveAnchor(from);
        script().mediator().addMover(projectile);
        projectile.launch(speed);
        return projectile;
    }

    // A hit ends the flight, so this waits until no projectile is active. A failed assertion in
    // here leaves only this helper, not the test that called it.
    void awaitHit()
    {
        ASSERT_TRUE(advanceUntil([&] { return !world().movers().activeProjectile(); }, 5));
    }
};

using Catch = Patrol;
using Projectile = Patrol;

TEST_F(Patrol, HeWalksHisLegsAndStraightBackWithoutDrifting)
{
    // The legs lead from (900, 200) to (1000, 200) and on to (1000, 250). From there he returns
    // straight to the start instead of retracing them.
    playStage({.props = R"(<prop linkage="AnselmSpritesheet" x="900" y="200" route="100,0|0,50"/>)"});
    const auto expectAfter = [&](double seconds, Point place, const char* action, bool facesLeft) {
        advance(seconds);
        EXPECT_LT((brother().anchor() - place).length(), 8) << action;
        EXPECT_EQ(brother().currentAction(), action);
        EXPECT_EQ(brother().scaleX() < 0, facesLeft) << action;
    };

    expectAfter(0.25, {950, 200}, "walk_side", false);
    expectAfter(0.35, {1000, 220}, "walk_front", false);
    // This place is on the straight way back: 53 to the left of the corner and 27 above it, in the
    // proportion of 100 to 50.
    expectAfter(0.55, {947, 223}, "walk_side", true);
    const Point place = brother().anchor();
    // A thousand laps of 1.5 seconds end where they began. An error carried from lap to lap would
    // add up to more than the 2 allowed.
    stall(1000 * 1.5);
    EXPECT_LT((brother().anchor() - place).length(), 2);
}

TEST_F(Catch, CostsTenSecondsAndSendsHerBackWithWhatSheHolds)
{
    playStage({.pickups = R"(<pickup linkage="PickupMop" x="600" y="600"/>)", .props = IDLE_BROTHER});
    act();
    walkIntoBrother();

    // He stands at 750 and reaches 70, so walking right from 600 she is stopped near 680. She
    // stays there during the punishment and is put back at the start when it ends.
    EXPECT_NEAR(position().x, 750 - 70, 5);
    EXPECT_FALSE(isRunning());
    EXPECT_EQ(hud().caughtPopup().title().text(), "You were caught by Corbin!");
    advance(3.1);

    EXPECT_TRUE(isRunning());
    EXPECT_FALSE(hud().caughtPopup().isShown());
    EXPECT_EQ(position(), START);
    EXPECT_EQ(heldItem(), "PickupMop");
    // The ten seconds are the penalty; the short walk does not add a whole second.
    EXPECT_EQ(hud().clock().label().text(), "0:10");
    EXPECT_EQ(timesPlayed("DefeatSound"), 1);
}

TEST_F(Catch, ADistractionIsUsedUpAndHoldsHimForFifteenSecondsOfPlay)
{
    playStage({.pickups = R"(<pickup linkage="PickupChamomile" x="600" y="600" is_distraction="y"/>)",
               .props = IDLE_BROTHER});
    act();
    // Coming within his reach uses up the item instead of getting her caught, so her empty hands
    // mark the moment the distraction begins.
    walkUntil(Key::Right, [&] { return heldItem().empty(); });
    EXPECT_EQ(brother().currentAction(), "drink_front");
    EXPECT_EQ(timesPlayed("DrinkSound"), 1);
    EXPECT_FALSE(hud().heldItem().holdingItem());

    // The stalled minute would use up the fifteen seconds four times over if the pause counted.
    // Afterwards 14.8 seconds are not enough, and 15.1 are.
    pauseGame();
    stall(60);
    resumeGame();
    advance(14.8);
    EXPECT_EQ(timesCaught(), 0);
    advance(0.3);
    EXPECT_EQ(timesCaught(), 1);
}

TEST_F(Catch, HeDoesNotCatchHerThroughFurniture)
{
    // They are 95 apart, within his radius of 120. The table blocks x 550 to 650 and y 515 to 575,
    // which lies right between him at 505 and her at 600.
    playStage({.props = R"(<prop linkage="PropTable" x="600" y="575" interaction_id="table"/>
                           <prop linkage="CorbinSpritesheet" x="600" y="505" route="2,0" radius="120"/>)"});
    // Unblocking alone changes nothing yet. The catch follows in the first frame after the bounds
    // are refreshed.
    script().propWithId("table").unblock();
    advance(0.5);
    EXPECT_EQ(timesCaught(), 0);

    script().refreshBounds();
    tick();
    EXPECT_EQ(timesCaught(), 1);
}

TEST_F(Catch, APauseMenuOpenedDuringThePunishmentKeepsTheGameStopped)
{
    playStage({.props = IDLE_BROTHER});
    walkIntoBrother();
    // Two of the punishment's roughly three seconds pass before the menu opens, so its end would
    // fall within the four seconds of pause.
    advance(2);
    pauseGame();
    advance(4);

    EXPECT_FALSE(isRunning());
    // Her frame number shows that the animations stand still too, not just the clock.
    const int frame = world().heroine().currentFrame();
    tick(5);
    EXPECT_EQ(world().heroine().currentFrame(), frame);

    resumeGame();
    tick(3);
    EXPECT_TRUE(isRunning());
    EXPECT_EQ(clockSeconds(), GameConstants::TIME_PENALTY);
}

TEST_F(Catch, ClosingThePauseMenuDoesNotCutThePunishmentShort)
{
    // Two brothers on the same spot catch her in one go, so the penalty counts twice while the
    // punishment lasts no longer.
    playStage({.props = IDLE_BROTHER + std::string(IDLE_BROTHER)});
    walkIntoBrother();
    pauseGame();
    resumeGame();
    // If closing the menu ended the punishment, the game would be running here. It resumes between
    // 2.5 and 3.1 seconds after the catch.
    advance(2.5);
    EXPECT_FALSE(isRunning());

    advance(0.6);
    EXPECT_TRUE(isRunning());
    EXPECT_EQ(clockSeconds(), 2 * GameConstants::TIME_PENALTY) << "each of the two brothers caught her";
}

TEST_F(Catch, NobodyCatchesHerInTheFrameThatCompletesTheStage)
{
    // His radius ends exactly at the edge of the finish area.
    playStage({.props = R"(<prop linkage="CorbinSpritesheet" x="130" y="600" route="0,1"/>)"});
    walkUntil(Key::Left, [&] { return !isRunning(); });
    // She has to be within his reach for the test to mean anything: the finish, and not distance,
    // is what saves her.
    ASSERT_LT((position() - brother().anchor()).length(), brother().radius());

    // Neither time, nor closing a menu, nor asking for play again may revive a completed stage or
    // complete it twice.
    advance(4);
    resumeGame();
    startPlay();

    EXPECT_EQ(timesCaught(), 0);
    EXPECT_EQ(timesHeard(Notifications::LEVEL_COMPLETE), 1);
    EXPECT_FALSE(isRunning());
}

TEST_F(Projectile, AShotKnocksHimBackAndAPauseOnlyHoldsTheFall)
{
    playStage({.props = IDLE_BROTHER + PROJECTILES});
    const ProjectileProp& shot = launch("shot", START, {25, 0});
    awaitHit();
    EXPECT_FALSE(shot.visible());
    EXPECT_THAT(script().hooks, testing::ElementsAre("PropUnderwearProjectile hit CorbinSpritesheet"));

    // The fall goes on for 0.2 and 1.9 seconds around the pause. At 2.1 he still lies dizzied, 37
    // further back, and 0.3 later he is on his route again.
    advance(0.2);
    pauseGame();
    const Point held = brother().anchor();
    advance(3);
    EXPECT_EQ(brother().anchor(), held);
    resumeGame();
    advance(1.9);
    EXPECT_EQ(brother().anchorX(), 750 + 37);
    EXPECT_EQ(brother().currentAction(), "dizzied_front");
    EXPECT_EQ(timesPlayed("HitSound"), 1);
    EXPECT_EQ(timesPlayed("FallSound"), 1);

    advance(0.3);
    EXPECT_FALSE(brother().threatDisabled());
    EXPECT_EQ(brother().anchorX(), 750) << "back on his route";
}

TEST_F(Projectile, ATrapTripsHimForwardsAndASecondHitStillLeavesHimWalking)
{
    playStage({.props = R"(<prop linkage="AnselmSpritesheet" x="100" y="200" route="1000,0"/>)" + PROJECTILES});
    // The trap lies still on his route at x 300, and he walks into it from 100.
    launch("trap", {300, 200}, {});
    awaitHit();
    const int trippedAt = brother().anchorX();
    EXPECT_EQ(prop("trap").interactionTrigger(), Trigger::None);

    // The second hit reaches the script, so there are two hooks, but it neither restarts the fall
    // nor plays the hit sound.
    launch("shot", brother().anchor(), {});
    awaitHit();
    EXPECT_EQ(script().hooks.size(), 2U);
    EXPECT_EQ(timesPlayed("WhooshSound"), 1);
    EXPECT_EQ(timesPlayed("HitSound"), 0) << "he was falling already";

    ASSERT_TRUE(advanceUntil([&] { return brother().currentAction() == "dizzied_front"; }, 2));
    advance(0.3);
    // He falls in the direction he was walking, so he ends about 7 ahead of where he tripped,
    // whereas a shot throws him back.
    EXPECT_NEAR(brother().anchorX() - trippedAt, 7, 2);
    launch("shot", brother().anchor(), {});
    advance(2.5);
    EXPECT_EQ(timesPlayed("HitSound"), 1);
    EXPECT_EQ(brother().currentAction(), "walk_side");
}

TEST_F(Projectile, AMissedShotNeverComesBackIntoSight)
{
    playStage({.props = PROJECTILES});
    const Rect screen = host.window().viewport();

    // The directions cover down, up, left and an enormous diagonal speed. Even the last must be
    // seen for a frame before it leaves, and none may turn up again in the four seconds after.
    for (const Point speed : {Point{0, 25}, Point{0, -25}, Point{-25, 0}, Point{1e9, 1e9}}) {
        const ProjectileProp& shot = launch("shot", START, speed);
        const auto isInSight = [&] { return shot.visible() && !shot.globalBounds().intersected(screen).isEmpty(); };
        tick();
        ASSERT_TRUE(isInSight());
        ASSERT_TRUE(advanceUntil([&] { return !isInSight(); }, 2));
        EXPECT_FALSE(advanceUntil(isInSight, 4));
    }
}

} // namespace

} // namespace vt::test
