/*
 * Checks how walls limit her moves and her sight, how the view pans after a target, and how thin
 * walls are thickened. The first tests work on bare maps or level data; the last plays a whole
 * stage on a dense phone screen. MovementTest remembers a slide between calls, so the order of
 * calls matters wherever one is reused.
 */
#include "game/SmallStageTest.h"
#include "game/maze/MovementTest.h"
#include "game/maze/Panning.h"

#include <gtest/gtest.h>

namespace vt::test {

namespace {

constexpr double STEP = 1.0 / 30;

CollisionMap roomWith(std::initializer_list<Rect> walls)
{
    CollisionMap map(400, 400);
    for (const Rect& wall : walls)
        map.block(wall);
    return map;
}

TEST(Collisions, WallsStopHerAndCornersTurnHerAside)
{
    struct Case {
        const char* what;
        Point position;
        Point move;
        Point allowed;
    };
    const CollisionMap map = roomWith({{200, 100, 100, 100}});
    // The wall covers x 200 to 300 and y 100 to 200. She looks 25 ahead: from 175 that reaches the
    // wall, from 174 it does not. At a corner she is turned aside at half the wanted speed, 8
    // giving 4 and 10 giving 5.
    const Case cases[] = {
        {"just out of her look-ahead", {174, 150}, {9, 0}, {9, 0}},
        {"within it, however slowly she goes", {175, 150}, {1, 0}, {0, 0}},
        {"a diagonal keeps its free axis at full speed", {180, 150}, {9, 11}, {0, 11}},
        {"the wall's lower corner", {180, 205}, {8, 0}, {0, 4}},
        {"its upper corner, from the right", {320, 95}, {-8, 0}, {0, -4}},
        {"its left corner, from below", {195, 220}, {0, -10}, {-5, 0}},
        {"a diagonal is never turned", {180, 205}, {8, -2}, {0, -2}},
        {"the edge of the plan", {20, 20}, {-9, 0}, {0, 0}},
    };
    // A new MovementTest for each case keeps one slide from affecting the next.
    for (const Case& each : cases)
        EXPECT_EQ(MovementTest().allowedMove(map, each.position, each.move, STEP), each.allowed) << each.what;
}

TEST(Collisions, SheSlidesOnlyOneWayUntilSheLetsGo)
{
    const CollisionMap narrowGap = roomWith({{200, 0, 50, 190}, {200, 215, 50, 185}});
    MovementTest test;

    EXPECT_EQ(test.allowedMove(narrowGap, {180, 195}, {8, 0}, STEP), (Point{0, 4}));
    // From 210 the way aside is up, but she has just slid down, and turning back would make her
    // swing between the two walls. The empty move below ends the slide.
    EXPECT_EQ(test.allowedMove(narrowGap, {180, 210}, {8, 0}, STEP), Point{});
    test.allowedMove(narrowGap, {180, 210}, {}, STEP);
    EXPECT_EQ(test.allowedMove(narrowGap, {180, 210}, {8, 0}, STEP), (Point{0, -4}));
}

TEST(Collisions, SightIsSampledEveryThirtyUnitsFromTheViewer)
{
    const CollisionMap map = roomWith({{160, 0, 5, 400}});

    EXPECT_TRUE(map.hasSight({100, 50}, {159, 50}));
    EXPECT_FALSE(map.hasSight({100, 50}, {160, 50}));
    // From the viewer at 222 each step takes about 28.5 off x, and the second lands just inside
    // the wall at 164.99. Samples from the other end would miss it, at 157 and 185.5.
    EXPECT_FALSE(map.hasSight({222, 90}, {100, 50}));
    EXPECT_TRUE(map.hasSight({110, 50}, {300, 50})) << "a thin wall between two samples";
    EXPECT_TRUE(map.hasSight({162, 50}, {162, 50}));
}

TEST(Panning, TheViewFollowsHalfwayWithinLimitsThatAWiderSceneNarrows)
{
    const LevelData level{
        .width = 1350, .height = 1050, .scrollMin = -195, .scrollMax = 260, .scrollMaxY = 100, .scrollableWidth = 1280};
    const auto panning = [&](double width, double height) {
        return Panning(level, Projection(level, width, height, 1), width, height, 1);
    };

    // Half the way from the screen's centre: (480 - 380) / 2 = 50 and (275 - 235) / 2 = 20.
    EXPECT_EQ(panning(960, 550).follow({0, 0}, {380, 235}), (Point{50, 20}));
    EXPECT_EQ(panning(960, 550).follow({0, 0}, {-2000, -2000}), (Point{260, 100}));
    EXPECT_EQ(panning(960, 550).follow({0, 0}, {2000, 2000}), (Point{-195, 0}));
    // The screen is 176 wider than 960, and half of that comes off the limit: 260 - 88 = 172.
    EXPECT_EQ(panning(1136, 640).follow({0, 0}, {-2000, -2000}), (Point{172, 0}));

    const Panning wide = panning(1280, 800);
    EXPECT_EQ(wide.follow(wide.startOffset(), {-2000, -2000}), (Point{32.5, 0}));
}

using Maze = SmallStageTest;

TEST_F(Maze, AThinWallIsThickenedOnTheScreenSoLessOnADenseOne)
{
    const SmallStage stage{.walls = R"(<wall x="800" y="500" w="10" h="30"/>)",
                           .props = R"(<prop linkage="PropTable" x="900" y="900" vis="n"/>)"};
    playStage(stage, {.launch = {.edition = Edition::Phone, .width = 2048, .height = 1536}});
    ASSERT_TRUE(VTGameUI::isRetina());

    // 20 pixels, which at twice the size are 10 level units.
    const CollisionMap& walls = world().collisions().wallsMap();
    EXPECT_TRUE(walls.isBlocked({809, 529}));
    // The wall starts at 800 and keeps its width of 10; 20 level units would still block this
    // point.
    EXPECT_FALSE(walls.isBlocked({811, 515}));
    EXPECT_FALSE(walls.isBlocked({805, 531}));

    const CollisionMap& all = world().collisions().collisionMap();
    EXPECT_TRUE(all.isBlocked({809, 529}));
    EXPECT_TRUE(all.isBlocked({900, 899})) << "a hidden prop blocks too";
    EXPECT_FALSE(walls.isBlocked({900, 899}));
}

} // namespace

} // namespace vt::test
