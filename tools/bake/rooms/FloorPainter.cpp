/*
 * Lays one floor element on the easel at height 0. paintFloor looks up the style of the element's
 * linkage, fetches the art in the right colour and lets the style's fit decide how the art meets
 * the area. For a frame, sliceAlong cuts both axes into margins and middles, and framed assembles
 * them into a swatch of the area's own size. An emblem goes on last, over the art.
 */
#include "bake/rooms/FloorPainter.h"

#include "platform/base/Numbers.h"

#include <algorithm>

namespace vt::bake {

namespace {

/// How much of an area's shorter side its emblem takes at most.
constexpr double EMBLEM_SHARE = 0.8;

/// A stretch of a swatch, and where it goes.
struct Slice {
    double from;
    double length;
    double to;
    double newLength;
};

// The margins keep their length, while the middle is repeated a whole number of times and
// stretched to fit. A swatch of 100 with a margin of 20 has a middle of 60; over a length of 200
// that makes 160 / 60, so 3 repeats of 53.3 each. The margin has to stay below half the swatch, as
// the middle is a divisor.
std::vector<Slice> sliceAlong(double swatchLength, double margin, double length)
{
    // On a length below two margins, both shrink to half of it and meet.
    const double newMargin = std::min(margin, length / 2);
    const double middle = swatchLength - 2 * margin;
    const int repeats = std::max(1, roundToInt((length - 2 * newMargin) / middle));
    const double step = (length - 2 * newMargin) / repeats;

    std::vector<Slice> slices{{0, margin, 0, newMargin}, {margin + middle, margin, length - newMargin, newMargin}};
    for (int index = 0; index < repeats; ++index)
        slices.push_back({margin, middle, newMargin + index * step, step});
    return slices;
}

Swatch framed(const Swatch& art, double margin, const Rect& area)
{
    Swatch whole = Swatch::blank(area.width, area.height);
    for (const Slice& row : sliceAlong(art.height(), margin, area.height)) {
        for (const Slice& column : sliceAlong(art.width(), margin, area.width)) {
            art.copyTo(whole, {column.from, row.from, column.length, row.length},
                       {column.to, row.to, column.newLength, row.newLength});
        }
    }
    return whole;
}

void paintEmblem(Easel& easel, const Swatch& emblem, const Rect& area)
{
    // An emblem of 100 by 50 on an area of 200 by 40 gets 0.8 * 0.8 = 0.64 and is laid at 64 by
    // 32. The scale stops at 1, so a small emblem is not enlarged.
    const double fit = EMBLEM_SHARE * std::min(area.width / emblem.width(), area.height / emblem.height());
    const Point size = Point{emblem.width(), emblem.height()} * std::min(1.0, fit);
    const Point corner = area.centre() - size * 0.5;
    const Rect box{corner.x, corner.y, size.x, size.y};
    easel.cover({box}, 0, emblem, box);
}

} // namespace

void paintFloor(Studio& studio, const FloorData& floor)
{
    const FloorStyle& style = studio.style.floor(floor.linkage);
    // The element's own colour beats the style's, and the emblem is fetched in the same one.
    const std::string& colour = floor.colour.empty() ? style.colour : floor.colour;
    const Swatch& art = studio.swatches.get(style.art, colour);
    const Rect& area = floor.area;
    Easel& easel = studio.easel;

    switch (style.fit) {
    case FloorStyle::Fit::Tile: easel.cover({area}, 0, art, {area.x, area.y, art.width(), art.height()}); break;
    case FloorStyle::Fit::Frame: easel.cover({area}, 0, framed(art, style.margin, area), area); break;
    case FloorStyle::Fit::Stretch: easel.cover({area}, 0, art, area); break;
    case FloorStyle::Fit::Stand: easel.stand(art, {area.centre().x, area.bottom()}, 0); break;
    case FloorStyle::Fit::Hang: break;
    }
    if (!style.emblem.empty())
        paintEmblem(easel, studio.swatches.get(style.emblem, colour), area);
}

} // namespace vt::bake
