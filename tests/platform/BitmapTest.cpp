/*
 * Decodes, scales, shadows and stretches small pictures made in memory, and compares exact pixels
 * or rectangles with values worked out by hand. The bitmap tests go from bytes to pixels, then
 * through scaling and overlay blending. The nine-slice tests read the boxes that a Graphics
 * records, so they need no renderer.
 */
#include "platform/base/DataError.h"
#include "platform/display/BitmapEffects.h"
#include "platform/display/NineSlice.h"

#include <gtest/gtest.h>

namespace vt::test {

namespace {

using namespace std::string_literals;

/// Red, and white at half alpha.
const std::string TWO_PIXEL_PNG = "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x02"
                                  "\x00\x00\x00\x01\x08\x06\x00\x00\x00\xF4\x22\x7F\x8A\x00\x00\x00\x0F\x49\x44\x41"
                                  "\x54\x78\x9C\x63\xF8\xCF\xC0\xF0\x1F\x08\x1A\x00\x16\x73\x05\x7C\x26\x97\x01\xD2"
                                  "\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82"s;

} // namespace

TEST(Bitmaps, APictureDecodesPremultipliedAndADamagedOrAbsurdOneIsRefused)
{
    const BitmapPtr bitmap = Bitmap::decode(TWO_PIXEL_PNG);
    EXPECT_EQ(bitmap->pixels(), (std::vector<Pixel>{{255, 0, 0, 255}, {128, 128, 128, 128}}));
    EXPECT_FALSE(bitmap->isOpaque());

    // The width follows the 8-byte signature and the header chunk's 4-byte length and 4-byte type.
    // The four bytes put there are big-endian and make it 65536.
    constexpr std::size_t WIDTH_OFFSET = 16;
    const std::string absurd = std::string(TWO_PIXEL_PNG).replace(WIDTH_OFFSET, 4, "\0\1\0\0"s);
    // Cut at 45 bytes, the picture keeps its whole header and loses most of its compressed data.
    for (const std::string& bytes : {""s, "not a picture"s, TWO_PIXEL_PNG.substr(0, 45), absurd})
        EXPECT_THROW(Bitmap::decode(bytes), DataError);
    EXPECT_THROW(bitmap->scaled(1e9), DataError);
}

TEST(Bitmaps, AScaledCopyHasItsSidesCutAndStaysOpaque)
{
    const BitmapPtr source = Bitmap::filled(101, 41, Pixel::of(0x336699));
    const BitmapPtr copy = source->scaled(0.59);
    // Sides are cut, not rounded: 101 * 0.59 = 59.59 gives 59, and 41 * 0.59 = 24.19 gives 24.
    EXPECT_EQ(copy->rect(), (Rect{0, 0, 59, 24}));
    EXPECT_EQ(copy->pixel(58, 23), Pixel::of(0x336699));
    EXPECT_TRUE(copy->isOpaque());
    // The height, 0.41, is cut to 0, which gives an empty bitmap and no exception.
    EXPECT_TRUE(source->scaled(0.01)->pixels().empty());
}

TEST(Bitmaps, AnInnerShadowInOverlayDeepensTheRimAndSparesWhite)
{
    const BitmapPtr shadow = innerShadow(200, 200, 40, 3);
    // Half the shadow's strength falls on an edge. In a corner two edges add up to 1 - 0.5 * 0.5,
    // or 191 of 255.
    EXPECT_NEAR(shadow->pixel(0, 100).alpha, 127, 4);
    EXPECT_NEAR(shadow->pixel(199, 199).alpha, 191, 4);

    const BitmapPtr art = blendOverlay(*Bitmap::filled(220, 200, Pixel::of(0xFF6400)), *shadow, 10, 0);
    EXPECT_EQ(art->pixel(110, 100), Pixel::of(0xFF6400));
    EXPECT_EQ(art->pixel(9, 100), Pixel::of(0xFF6400));
    // Overlay leaves a full channel at 255 and takes green 100 down to 0, and at half alpha that
    // makes 50. Column 9 lies just left of the shadow and keeps its colour.
    EXPECT_EQ(art->pixel(10, 100).red, 255);
    EXPECT_NEAR(art->pixel(10, 100).green, 50, 2);
}

TEST(NineSlice, CornersKeepTheirSizeAndOverlapAtTheBorderSize)
{
    const BitmapPtr source = Bitmap::filled(100, 40);
    const Rect inner{30, 12, 40, 16};
    Graphics graphics;
    drawNineSlice(graphics, source, 300, 100, inner, false);
    ASSERT_EQ(graphics.boxes().size(), 9U);
    // The middle lies between borders of 30 and 12, so it would be 240 by 76. It gives up one
    // pixel on each side to the overlapping borders.
    EXPECT_EQ(graphics.boxes()[4].rect, (Rect{31, 13, 238, 74}));
    EXPECT_NEAR(graphics.boxes()[4].fill.placement.map(Point{69, 27}).x, 269, 1e-9);
    EXPECT_EQ(graphics.boxes()[8].fill.placement, Matrix::translation(200, 60));

    graphics.clear();
    drawNineSlice(graphics, source, 60, 24, inner, false);
    ASSERT_EQ(graphics.boxes().size(), 4U);
    // At 60 by 24 only corners fit. Each reaches one pixel into the inner rectangle, so the last
    // starts at 29, 11 instead of 30, 12.
    EXPECT_EQ(graphics.boxes()[3].rect, (Rect{29, 11, 31, 13}));
}

TEST(NineSlice, AnInnerRectangleOfOnePixelLeavesNoOverlap)
{
    Graphics graphics;
    drawNineSlice(graphics, Bitmap::filled(29, 29), 29, 29, {13, 13, 1, 1}, false);
    ASSERT_EQ(graphics.boxes().size(), 4U);
    EXPECT_EQ(graphics.boxes()[0].rect.bottom(), graphics.boxes()[3].rect.y);
}

} // namespace vt::test
