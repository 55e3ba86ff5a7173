#include "game/assets/SheetPages.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace vt::test {

namespace {

/// A picture each of whose pixels tells which picture it is and where it lies.
BitmapPtr numbered(int name, int columns, int rows)
{
    return Bitmap::generate(columns, rows, [name](int x, int y) {
        return Pixel{static_cast<std::uint8_t>(name), static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 255};
    });
}

struct Placement {
    BitmapPtr page;
    Rect area;
};

SheetPages::Placed into(Placement& placement)
{
    return [&placement](const BitmapPtr& page, const Rect& area) { placement = {page, area}; };
}

/// How many pixels of the area differ from the picture, or, in the ring round it, from the nearest of its edge.
int misshownPixels(const Bitmap& page, const Bitmap& picture, const Rect& area)
{
    const int left = static_cast<int>(area.x);
    const int top = static_cast<int>(area.y);
    int wrong = 0;
    for (int y = -1; y <= picture.rows(); ++y) {
        for (int x = -1; x <= picture.columns(); ++x) {
            const Pixel nearest =
                picture.pixel(std::clamp(x, 0, picture.columns() - 1), std::clamp(y, 0, picture.rows() - 1));
            wrong += page.pixel(left + x, top + y) == nearest ? 0 : 1;
        }
    }
    return wrong;
}

} // namespace

TEST(SheetPages, SmallPicturesShareAPageThatShowsEachAsItWasAndRingsItWithItsOwnEdge)
{
    SheetPages pages;
    const std::array pictures{numbered(1, 300, 200), numbered(2, 250, 120), numbered(3, 100, 180)};
    std::array<Placement, 3> placed;
    for (std::size_t at = 0; at < pictures.size(); ++at)
        EXPECT_TRUE(pages.add(pictures[at], into(placed[at])).empty());
    EXPECT_FALSE(placed[0].page) << "placed before the page was made";

    const std::vector<BitmapPtr> ready = pages.finish();
    ASSERT_EQ(ready.size(), 1U);
    const Bitmap& page = *ready.front();
    EXPECT_LE(std::max(page.columns(), page.rows()), SheetPages::SIDE);
    for (std::size_t at = 0; at < pictures.size(); ++at) {
        SCOPED_TRACE(at);
        const Bitmap& picture = *pictures[at];
        ASSERT_EQ(placed[at].page, ready.front());
        ASSERT_EQ(placed[at].area.width, picture.width());
        ASSERT_EQ(placed[at].area.height, picture.height());
        for (std::size_t other = 0; other < at; ++other)
            EXPECT_FALSE(placed[at].area.inflated(1).overlaps(placed[other].area.inflated(1))) << other;

        EXPECT_EQ(misshownPixels(page, picture, placed[at].area), 0);
    }
}

TEST(SheetPages, APictureThatWouldFillAPageOfItsOwnKeepsItsBitmap)
{
    SheetPages pages;
    // More than a quarter of a page: placed at once.
    const BitmapPtr large = numbered(1, SheetPages::SIDE / 2 + 1, SheetPages::SIDE / 2);
    Placement largePlaced;
    EXPECT_EQ(pages.add(large, into(largePlaced)), std::vector{large});
    EXPECT_EQ(largePlaced.page, large);
    EXPECT_EQ(largePlaced.area, large->rect());

    // One whose pixels have gone cannot be copied.
    const BitmapPtr released = numbered(2, 10, 10);
    released->releasePixels();
    Placement releasedPlaced;
    EXPECT_EQ(pages.add(released, into(releasedPlaced)), std::vector{released});
    EXPECT_EQ(releasedPlaced.page, released);

    // The only small one that came is left on its own bitmap.
    const BitmapPtr small = numbered(3, 10, 10);
    Placement smallPlaced;
    EXPECT_TRUE(pages.add(small, into(smallPlaced)).empty());
    EXPECT_EQ(pages.finish(), std::vector{small});
    EXPECT_EQ(smallPlaced.page, small);
    EXPECT_EQ(smallPlaced.area, small->rect());
    EXPECT_TRUE(pages.finish().empty());
}

TEST(SheetPages, APageClosesWhenTheNextPictureDoesNotFitAndTheNextPageBeginsWithIt)
{
    SheetPages pages;
    // The wide one needs a shelf of its own below the tall one; the last one needs a third, which the page lacks.
    const std::array pictures{numbered(1, 10, SheetPages::SIDE / 2), numbered(2, SheetPages::SIDE - 6, 10),
                              numbered(3, 10, SheetPages::SIDE / 2)};
    std::array<Placement, 3> placed;
    EXPECT_TRUE(pages.add(pictures[0], into(placed[0])).empty());
    EXPECT_TRUE(pages.add(pictures[1], into(placed[1])).empty());
    const std::vector<BitmapPtr> full = pages.add(pictures[2], into(placed[2]));

    ASSERT_EQ(full.size(), 1U);
    const Bitmap& page = *full.front();
    EXPECT_EQ(page.columns(), SheetPages::SIDE - 4) << "as wide as its widest shelf";
    EXPECT_EQ(page.rows(), SheetPages::SIDE / 2 + 14);
    for (std::size_t at = 0; at < 2; ++at) {
        EXPECT_EQ(placed.at(at).page, full.front()) << at;
        EXPECT_EQ(misshownPixels(page, *pictures.at(at), placed.at(at).area), 0) << at;
    }
    EXPECT_FALSE(placed[2].page);

    EXPECT_EQ(pages.finish(), std::vector{pictures[2]}) << "alone on the next page";
    EXPECT_EQ(placed[2].page, pictures[2]);
}

} // namespace vt::test
