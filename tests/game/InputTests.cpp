/*
 * Checks how keys and touches become her movement and actions on a small stage, and how a joystick
 * turns a finger's offset into a vector. Steering adds helpers that measure one tick's movement
 * and make a touch with a chosen number of moves. Actions are counted by the hooks that the script
 * receives.
 */
#include "game/SmallStageTest.h"
#include "game/input/Joystick.h"

namespace vt::test {

namespace {

const StageChoice ON_A_PHONE{.launch = {.edition = Edition::Phone}};
const SmallStage BESIDE_A_TABLE{.props = R"(<prop linkage="PropTable" x="680" y="630" trigger="2"/>)"};

class Steering : public SmallStageTest {
protected:
    Point moveInAFrame()
    {
        const Point before = position();
        tick();
        return position() - before;
    }

    void touchWithMoves(Point start, int moves)
    {
        touchDown(start);
        // Each move goes to the same point one unit away, so only the number of moves varies, not
        // the distance.
        for (int i = 0; i < moves; ++i)
            touchMove(start + Point{0, 1});
        touchUp(start);
    }
};

TEST(Joystick, TheRingMapsOntoTheUnitSquareInTheFingersDirection)
{
    // The offset's length, up to the ring's 60, sets the strength, and the larger axis is
    // stretched to it: {24, -18} is 30 long, which gives 0.5, and 18/24 of that is 0.375.
    const std::pair<Point, Point> cases[] = {
        {{0, 0}, {0, 0}},           {{30, 0}, {0.5, 0}},  {{0, -30}, {0, -0.5}},  {{-200, 0}, {-1, 0}},
        {{24, -18}, {0.5, -0.375}}, {{100, 100}, {1, 1}}, {{-100, 100}, {-1, 1}}, {{-100, -100}, {-1, -1}},
    };
    for (const auto& [offset, expected] : cases)
        EXPECT_LT((Joystick{60}.vectorAt(offset) - expected).length(), 1e-9) << offset.x << ", " << offset.y;
}

TEST_F(Steering, TheLastKeyOnAnAxisWinsAndSheFacesTheWaySheWalks)
{
    playStage({});
    const GamePlayer& heroine = world().heroine();

    press(Key::Left);
    press(Key::Right);
    EXPECT_NEAR(moveInAFrame().x, 285 * FRAME, 0.01);
    // Left is still held, so it takes over again. With Up added, each axis keeps its full speed,
    // 285 and 330.
    release(Key::Right);
    press(Key::Up);
    EXPECT_LT((moveInAFrame() - Point{-285, -330} * FRAME).length(), 0.01);
    EXPECT_EQ(heroine.currentAction(), "walk_side");
    EXPECT_LT(heroine.scaleX(), 0);

    release(Key::Left);
    EXPECT_EQ(heroine.currentAction(), "walk_back");
    release(Key::Up);
    EXPECT_EQ(moveInAFrame(), Point{});
    EXPECT_EQ(heroine.currentAction(), "idle_back");
}

TEST_F(Steering, ALongFrameDoesNotCarryHerFarAndWallsAndPropsStopHer)
{
    playStage({.walls = R"(<wall x="400" y="300" w="600" h="5"/>)",
               .props = R"(<prop linkage="PropTable" x="900" y="630" vis="n"/>)"});

    host.window().push(KeyInput{Key::Right, true});
    stall(0.2);
    // 9.5 is 285 / 30: a stall of 0.2 s moves her for only a thirtieth of a second, not the full
    // 57 units.
    EXPECT_NEAR(position().x, START.x + 9.5, 0.01);

    hold(Key::Right, 2);
    EXPECT_NEAR(position().x, 850 - 18.5, 2.5) << "a hidden prop blocks too";
    hold(Key::Up, 2);
    EXPECT_NEAR(position().y, 320 + 19, 3) << "a thin wall is 20 thick";
}

TEST_F(Steering, HoldingTheSpaceBarActsOnce)
{
    playStage(BESIDE_A_TABLE);

    press(Key::Space);
    press(Key::Space);
    advance(0.2);
    EXPECT_EQ(script().hooks.size(), 1U);

    release(Key::Space);
    act();
    EXPECT_EQ(script().hooks.size(), 2U);
}

TEST_F(Steering, ATouchThatHardlyMovesIsATapUnlessItBeginsUnderTheButtons)
{
    playStage(BESIDE_A_TABLE, ON_A_PHONE);
    const auto taps = [] { return script().hooks.size(); };

    // Three moves still make a tap, four do not. At x 400 a touch counts at y 61 but not at y 30,
    // and at y 30 it counts at x 299 but not at x 400.
    touchWithMoves({400, 61}, 3);
    touchWithMoves({299, 30}, 0);
    EXPECT_EQ(taps(), 2U);

    touchWithMoves({400, 300}, 4);
    touchWithMoves({400, 30}, 0);
    EXPECT_EQ(taps(), 2U);
}

TEST_F(Steering, AFingerThatWasDownAtAPauseNeitherSteersNorTapsAfterIt)
{
    playStage(BESIDE_A_TABLE, ON_A_PHONE);
    touchDown({400, 300});
    touchMove({400, 270});
    EXPECT_NEAR(moveInAFrame().y, -0.5 * 330 * FRAME, 0.01);

    pauseGame();
    resumeGame();
    touchMove({400, 200});
    EXPECT_EQ(moveInAFrame(), Point{});
    touchUp({400, 200});
    EXPECT_TRUE(script().hooks.empty());
}

} // namespace

} // namespace vt::test
