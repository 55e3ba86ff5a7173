/*
 * Composes the flat picture of one wall face, from its left end in level units. composeFace lays a
 * whole number of panels side by side, lets decorate hang drawings on long tall faces, and shades
 * the side faces last. Hanger first takes the drawings that have a fixed place, then spreads a row
 * over the gaps between them, so pinning has to come before filling.
 */
#include "bake/rooms/WallFace.h"

#include "platform/base/Numbers.h"

#include <algorithm>

namespace vt::bake {

namespace {

using Side = WallLayout::Side;

// A face up to this long shows its style's end drawing and gets no hangings.
constexpr double LONGEST_END = 70;
constexpr double HANGING_GAP = 14;
/// Faces that run into the depth are seen so obliquely that their patterns are drawn longer.
constexpr double DEPTH_STRETCH = 1.9;

// The light comes from the left.
constexpr double LEFT_SIDE_SHADE = 0.12;
constexpr double RIGHT_SIDE_SHADE = 0.26;

/// Hangs drawings, which are as high as the wall, along a face.
class Hanger {
public:
    Hanger(Swatches& swatches, Swatch& face, double stretch)
        : _swatches(swatches)
        , _face(face)
        , _stretch(stretch)
    {
    }

    void pin(const std::string& art, double centre)
    {
        const double left = centre - widthOf(art) / 2;
        hang(art, left);
        _taken[left] = left + widthOf(art);
    }

    /// Spreads as many as fit over the room that the pinned ones have left.
    void fillWith(const std::vector<std::string>& row)
    {
        // An empty span at the right end makes the loop also visit the gap behind the last pinned
        // drawing.
        _taken.emplace(_face.width(), _face.width());
        auto next = row.begin();
        double start = 0;
        for (const auto& [left, right] : _taken) {
            double spare = left - start;
            auto end = next;
            // One more drawing needs a gap on both sides of each. With 200 units spare and
            // drawings 60 wide, the first needs 60 + 28 and leaves 140, the second needs 60 + 42
            // and leaves 80, the third would need 60 + 56 and stays out. The 80 are then shared as
            // three gaps of 26.7. The row keeps its order, so the third is tried again in the next
            // gap.
            for (; end != row.end() && widthOf(*end) + static_cast<double>(end - next + 2) * HANGING_GAP <= spare;
                 ++end)
                spare -= widthOf(*end);
            const double gap = spare / static_cast<double>(end - next + 1);
            for (; next != end; ++next) {
                hang(*next, start + gap);
                start += gap + widthOf(*next);
            }
            start = right;
        }
    }

private:
    // The drawing is scaled to the face's height: 40 by 80 units on a face 160 high becomes 80
    // wide, or 152 with a stretch of 1.9.
    double widthOf(const std::string& art)
    {
        const Swatch& swatch = _swatches.get(art);
        return swatch.width() * _face.height() / swatch.height() * _stretch;
    }

    void hang(const std::string& art, double left)
    {
        _swatches.get(art).copyTo(_face, {left, 0, widthOf(art), _face.height()});
    }

    Swatches& _swatches;
    Swatch& _face;
    double _stretch;
    std::map<double, double> _taken;
};

void decorate(Studio& studio, Swatch& face, const WallLayout::Edge& edge, double stretch)
{
    Hanger hanger(studio.swatches, face, stretch);
    if (edge.side != Side::Front) {
        hanger.fillWith(studio.style.sideHangings);
        return;
    }
    for (const FloorData& floor : studio.level.floors) {
        const FloorStyle& style = studio.style.floor(floor.linkage);
        const double centre = floor.area.centre().x;
        // The hanger measures from the face's left end, so an area centred at 130 on an edge from
        // 100 to 300 is pinned at 30.
        if (style.fit == FloorStyle::Fit::Hang && centre > edge.from.x && centre < edge.to.x)
            hanger.pin(style.art, centre - edge.from.x);
    }
    hanger.fillWith(studio.style.backHangings);
}

} // namespace

Swatch composeFace(Studio& studio, const WallLayout::Edge& edge, double height)
{
    const double length = edge.length();
    const bool isEnd = length <= LONGEST_END;
    const double stretch = edge.side == Side::Front ? 1 : DEPTH_STRETCH;
    const Swatch& panel = studio.swatches.get(isEnd ? edge.style->end : edge.style->face);
    // Rounded to the nearest whole number, then fitted: panels 100 wide on a face of 260 give 2.6,
    // so three panels of 86.7 each.
    const int panels = std::max(1, roundToInt(length / (panel.width() * height / panel.height() * stretch)));

    Swatch face = Swatch::blank(length, height);
    for (int index = 0; index < panels; ++index)
        panel.copyTo(face, {length * index / panels, 0, length / panels, height});
    if (edge.style->isTall && !isEnd)
        decorate(studio, face, edge, stretch);
    if (edge.side != Side::Front)
        face.picture.fill(studio.style.shadow.withAlpha(edge.side == Side::Left ? LEFT_SIDE_SHADE : RIGHT_SIDE_SHADE));
    return face;
}

} // namespace vt::bake
