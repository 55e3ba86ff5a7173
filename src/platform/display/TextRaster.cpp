/*
 * Turns a laid-out text into one bitmap in two passes. The first has each glyph's font rasterize
 * it at its place in device pixels and unites the ink boxes, because the size of the bitmap is
 * known only once every glyph has been seen. The second blends the glyphs, in layout order, onto
 * clear pixels. Positions are multiplied by the density on the way in, and the resulting offset is
 * divided by it on the way out.
 */
#include "platform/display/TextRaster.h"

#include "platform/base/Numbers.h"
#include "platform/display/Font.h"

#include <algorithm>
#include <cmath>

namespace vt {

namespace {

struct GlyphInk {
    Font::Coverage coverage;
    Pixel color;

    Rect box() const
    {
        return {static_cast<double>(coverage.left), static_cast<double>(coverage.top),
                static_cast<double>(coverage.width), static_cast<double>(coverage.height)};
    }
};

/// Draws the glyph on rows of `columns` pixels that begin at (left, top), leaving out what lies beyond them.
void stampGlyph(const GlyphInk& ink, std::vector<Pixel>& pixels, int left, int top, int columns)
{
    const Font::Coverage& coverage = ink.coverage;
    // The rows begin at the top left of a box around all ink, so only the right and bottom need a
    // limit, where the bitmap may have been capped. A negative limit draws nothing.
    const int width = std::min(coverage.width, left + columns - coverage.left);
    const int height = std::min(coverage.height, top + static_cast<int>(pixels.size()) / columns - coverage.top);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int cover = coverage.values[y * coverage.width + x];
            // A mean weighted by coverage; the 127 rounds to the nearest value. Ink of 100 over 0
            // at cover 50 gives 5127 / 255 = 20, where plain division would give 19.
            const auto mix = [cover](int under, int over) {
                return static_cast<std::uint8_t>((under * (255 - cover) + over * cover + 127) / 255);
            };
            Pixel& pixel = pixels[(coverage.top - top + y) * columns + coverage.left - left + x];
            pixel = {mix(pixel.red, ink.color.red), mix(pixel.green, ink.color.green), mix(pixel.blue, ink.color.blue),
                     mix(pixel.alpha, ink.color.alpha)};
        }
    }
}

} // namespace

TextRaster TextRaster::of(const TextLayout& layout, const TextFormat& format, double density,
                          const std::function<Color(std::size_t)>& colorAt)
{
    std::vector<GlyphInk> inks;
    Rect box;
    for (const TextLayout::Line& line : layout.lines) {
        const double indent = format.indent(layout.width - line.width);
        for (const TextLayout::Glyph& glyph : line.glyphs) {
            // Skipping a glyph does not move the others, since each carries its own x. The negated
            // comparison also catches a size that is not a number.
            if (!glyph.font || !(format.size > 0))
                continue;
            // Baselines on the pixel grid keep the feet of the letters sharp.
            const Point origin{(indent + glyph.x) * density, std::round(line.baseline * density)};
            inks.push_back(
                {glyph.font->rasterize(glyph.index, format.size * density, origin), Pixel::of(colorAt(glyph.offset))});
            box = box.united(inks.back().box());
        }
    }
    if (box.isEmpty())
        return {.density = density};

    // A clear rim, for smoothing to fade into when the text is turned or scaled.
    box = box.inflated(1);
    // The box is not empty here, so there is at least one column for stampGlyph() to divide by.
    const int columns = std::min(truncate(box.width), Bitmap::MAX_SIDE);
    const int rows = std::min(truncate(box.height), Bitmap::MAX_SIDE);
    std::vector<Pixel> pixels(static_cast<std::size_t>(columns) * rows);
    for (const GlyphInk& ink : inks)
        stampGlyph(ink, pixels, truncate(box.x), truncate(box.y), columns);
    // Back to layout units: at density 2, a box that begins at pixel 5 gives an offset of 2.5.
    return {std::make_shared<Bitmap>(columns, rows, std::move(pixels)), box.topLeft() * (1 / density), density};
}

} // namespace vt
