/*
 * Checks that painted rooms line up with the game's own projection and that adjoining walls of one
 * style are joined. The first test paints one black rectangle and compares its ink box with
 * projected corners on four screens; the second compares the edges and areas of a small wall
 * layout with exact rectangles.
 */
#include "bake/rooms/Easel.h"
#include "bake/rooms/WallLayout.h"

#include <gmock/gmock.h>

namespace vt::bake {

namespace {

LevelData usualLevel()
{
    LevelData level;
    level.width = 1350;
    level.height = 1050;
    level.scrollMin = -195;
    level.scrollMax = 260;
    return level;
}

TEST(Room, WhatIsPaintedLiesWhereTheGameProjectsItOnEveryScreen)
{
    const LevelData level = usualLevel();
    const Rect area{100, 600, 300, 200};
    Swatch black = Swatch::blank(10, 10);
    black.picture.fill(Colour::rgb(0));
    Easel easel(level);
    easel.cover({area}, 0, black, area);

    struct Screen {
        double width;
        double height;
        int density;
    };
    for (const Screen screen : {Screen{960, 550, 1}, {1136, 640, 1}, {1920, 1080, 2}, {2048, 1536, 2}}) {
        SCOPED_TRACE(screen.width);
        const Projection game(level, screen.width, screen.height, screen.density);
        // Distance draws points towards the middle. This area lies left of it, so its near left
        // corner is the leftmost point and its far right corner the rightmost; together they give
        // the whole ink box.
        const Point nearLeft = game.position2Dto3D({area.x, area.bottom()}) - game.backgroundOrigin();
        const Point farRight = game.position2Dto3D({area.right(), area.y}) - game.backgroundOrigin();

        const Canvas background = easel.background(screen.density);
        // 1805 is the level's width of 1350 plus the 455 between scrollMin and scrollMax.
        EXPECT_EQ(background.width(), 1805 * screen.density);
        EXPECT_EQ(background.height(), 550 * screen.density);
        const PixelBox painted = background.inkBox();
        EXPECT_NEAR(painted.x, nearLeft.x, 1);
        EXPECT_NEAR(painted.y, farRight.y, 1);
        EXPECT_NEAR(painted.x + painted.width, farRight.x, 1);
        EXPECT_NEAR(painted.y + painted.height, nearLeft.y, 1);
    }
}

TEST(Room, WallsOfOneKindMergeWithoutASeamOrAGap)
{
    // Edges are matched to a style by its address, so the styles must outlive the layout.
    const WallStyle counter{.height = 20};
    const WallStyle planter{.height = 30};
    // An L of three pieces, whose stem runs into a higher wall.
    const WallLayout layout({{{0, 0, 100, 50}, &counter},
                             {{100, 0, 100, 50}, &counter},
                             {{150, 50, 50, 100}, &counter},
                             {{0, 150, 300, 50}, &planter}});

    std::vector<Rect> counterFronts;
    for (const WallLayout::Edge& edge : layout.edges()) {
        if (edge.style == &counter && edge.side == WallLayout::Side::Front)
            counterFronts.push_back({edge.from.x, edge.from.y, edge.length(), 0});
    }
    constexpr double BACK = WallLayout::BACK_CLEARANCE;
    using testing::ElementsAre;
    // The top bar's front stops at 150, where the stem carries on from it. The stem's own front
    // lies at 150 + BACK, because the planter it runs into is set back by that clearance.
    EXPECT_THAT(counterFronts, ElementsAre(Rect{0, 50, 150, 0}, Rect{150, 150 + BACK, 50, 0}));
    EXPECT_THAT(layout.areasOf(counter), ElementsAre(Rect{0, BACK, 150, 50 - BACK}, Rect{150, BACK, 50, 150}));
    EXPECT_THAT(layout.areasOf(planter), ElementsAre(Rect{0, 150 + BACK, 300, 50 - BACK}));
}

} // namespace

} // namespace vt::bake
