/*
 * Collects everything that stands on the walls before painting any of it, because the order from
 * back to front runs across blocks. paintOrnaments sends the blocks through scatterOver and fence,
 * which pass single pieces to place; that turns away spots that are crowded or show another style.
 * What remains is kept in _strokes as closures sorted by y, and paint runs them. The closures
 * refer to the studio and the wall styles, so both must live until paint is done.
 */
#include "bake/rooms/Ornaments.h"

#include "platform/base/Numbers.h"
#include "platform/base/Random.h"

#include <algorithm>
#include <array>
#include <functional>

namespace vt::bake {

namespace {

using Block = WallLayout::Block;

/// Depth is squeezed on screen, so things stand further apart in it.
constexpr double DEPTH_SPACING = 1.25;
/// Of two ornaments nearer than this share of their spacing, as where walls overlap, one is left out.
constexpr double CROWDED = 0.45;
// With scatter, sizes run from 0.9 to 1.1.
constexpr double SIZE_VARIETY = 0.1;
/// How far behind it a low wall can hide something.
constexpr int HIDDEN_DEPTH = 80;

class Ornaments {
public:
    Ornaments(Studio& studio, const WallLayout& layout)
        : _studio(studio)
        , _layout(layout)
    {
    }

    void scatterOver(const Block& block);
    void fence(const Block& block);

    void paint()
    {
        for (const auto& stroke : _strokes) {
            // Ends the clip that hideBehindWallInFront sets, which would otherwise cut all later
            // strokes as well.
            const SavedState saved(_studio.easel.canvas());
            stroke.second();
        }
    }

private:
    void place(const std::string& art, Point spot, const WallStyle& wall, double spacing, double size);
    void hideBehindWallInFront(Point spot, const WallStyle& wall);
    void paintRail(Point from, Point to, double height, const RailStyle& rail);

    Studio& _studio;
    const WallLayout& _layout;
    // Shared by all blocks, so of two pieces that crowd each other the one placed first stays.
    std::vector<Point> _taken;
    /// By their y.
    std::multimap<double, std::function<void()>> _strokes;
};

Rect topOf(const Block& block)
{
    // A strip along the back stays free, but a thin wall gives up less, so that THINNEST is left
    // to stand on.
    const double clearance = std::min(WallLayout::BACK_CLEARANCE, block.area.height - WallData::THINNEST);
    return {block.area.x, block.area.y + clearance, block.area.width, block.area.height - clearance};
}

void Ornaments::place(const std::string& art, Point spot, const WallStyle& wall, double spacing, double size)
{
    // With a spacing of 100, a piece nearer than 45 to a taken spot is dropped. Styles are
    // compared by address: the layout must report this very object at the spot, which also rejects
    // pieces that strayed off the wall.
    const auto crowds = [&](Point other) { return (other - spot).length() < spacing * CROWDED; };
    if (_layout.styleAt(spot) != &wall || std::any_of(_taken.begin(), _taken.end(), crowds))
        return;
    _taken.push_back(spot);
    // Copies the art's name and the spot, but only refers to the style. Strokes with the same y
    // run in the order they were added.
    _strokes.emplace(spot.y, [=, this, &wall] {
        hideBehindWallInFront(spot, wall);
        _studio.easel.stand(_studio.swatches.get(art), spot, wall.height, size);
    });
}

/// The walls are painted by now, so what stands just behind a higher one is cut off at that one's top.
void Ornaments::hideBehindWallInFront(Point spot, const WallStyle& wall)
{
    for (int ahead = 0; ahead < HIDDEN_DEPTH; ++ahead) {
        const Point place{spot.x, spot.y + ahead};
        const WallStyle* other = _layout.styleAt(place);
        if (other && other->height > wall.height) {
            Canvas& canvas = _studio.easel.canvas();
            // Leaves only the part of the picture above the higher wall's top edge. The search
            // ends at the first such wall.
            cairo_rectangle(canvas.context(), 0, 0, canvas.width(), _studio.easel.project(place, other->height).y);
            cairo_clip(canvas.context());
            return;
        }
    }
}

// Divides the top into cells with at most one piece in each. A top of 300 by 100 with a spacing of
// 50 gets 6 columns and, as 100 / 62.5 is 1.6, 2 rows. The art must not be empty, since its size
// is a divisor; paintOrnaments checks that. Each random draw shifts the ones after it, so adding
// or moving one rearranges the wall.
void Ornaments::scatterOver(const Block& block)
{
    const OrnamentStyle& style = block.style->ornaments;
    const Rect top = topOf(block);
    const int columns = std::max(1, roundToInt(top.width / style.spacing));
    const int rows = std::max(1, roundToInt(top.height / (style.spacing * DEPTH_SPACING)));
    // Seeded by the wall's place, so that editing one wall leaves the others as they were.
    Random random(static_cast<std::uint64_t>(roundToInt(top.x * 4099 + top.y)));
    const int choices = static_cast<int>(style.art.size());
    // Up to three drawings take turns in a fixed order from here. With four or more, one may be
    // skipped: of five, number 4 is followed by 0 or 1.
    int choice = random.below(choices);

    for (int cell = 0; cell < columns * rows; ++cell) {
        if (random.fraction() >= style.chance)
            continue;
        // Never the same twice running. Standing a little forward of its cell's middle, a thing seems to fill the cell.
        choice = (choice + 1 + random.below(choices > 3 ? 2 : 1)) % choices;
        const int row = cell / columns;
        const Point stray = Point{random.between(-1, 1), random.between(-0.5, 0.5)} * style.scatter;
        const double rowFront = top.y + top.height * (row + 1) / rows;
        // In a row from 0 to 50 this gives 35, where the middle would be 25.
        const Point spot{top.x + top.width * (cell % columns + 0.5) / columns, rowFront - top.height / rows * 0.3};
        const double size = style.scatter > 0 ? 1 + random.between(-SIZE_VARIETY, SIZE_VARIETY) : 1;
        place(style.art[static_cast<std::size_t>(choice)], spot + stray, *block.style, style.spacing, size);
    }
}

// Sets posts along the wall's middle line, whichever way it stretches. Half the thinner side is
// cut from both ends, so 200 by 20 leaves a run of 180 by 0; a spacing of 50 then makes 4 spans of
// 45 with 5 posts. Where fences meet, the crowding test in place keeps a single post.
void Ornaments::fence(const Block& block)
{
    const RailStyle& rail = block.style->rail;
    const Rect& area = block.area;
    const double inset = std::min(area.width, area.height) / 2;
    const Point forward{0, std::min(WallLayout::BACK_CLEARANCE, inset) / 2};
    const Point start = area.topLeft() + Point{inset, inset} + forward;
    const Point run{area.width - 2 * inset, area.height - 2 * inset};
    const int spans = std::max(1, roundToInt(run.length() / rail.spacing));

    for (int index = 0; index <= spans; ++index) {
        const Point post = start + run * (static_cast<double>(index) / spans);
        place(rail.post, post, *block.style, rail.spacing, 1);
        if (index == 0)
            continue;
        const Point previous = post - run * (1.0 / spans);
        for (const double height : rail.heights) {
            // The key is one less than the post's y, so the rail is painted before the post it
            // leads to. In a run into the depth it still follows the post it comes from.
            _strokes.emplace(post.y - 1, [=, this, &wall = *block.style] {
                hideBehindWallInFront(post, wall);
                paintRail(previous, post, wall.height + height, wall.rail);
            });
        }
    }
}

void Ornaments::paintRail(Point from, Point to, double height, const RailStyle& rail)
{
    Easel& easel = _studio.easel;
    cairo_t* context = easel.canvas().context();
    const double thickness = rail.thickness * easel.scaleAt(to.y);
    const auto stroke = [&](const Colour& colour, double width, double lift) {
        const auto at = [&](double share, double sag) {
            return easel.project(from + (to - from) * share, height - sag + lift);
        };
        // The inner control points hang by the full sag, which pulls the middle of the curve down
        // by three quarters of it: a sag of 20 dips by 15.
        const std::array points{at(0, 0), at(0.3, rail.sag), at(0.7, rail.sag), at(1, 0)};
        cairo_move_to(context, points[0].x, points[0].y);
        cairo_curve_to(context, points[1].x, points[1].y, points[2].x, points[2].y, points[3].x, points[3].y);
        easel.canvas().setColour(colour);
        cairo_set_line_width(context, width);
        cairo_stroke(context);
    };
    // The dark stroke is 3 pixels wider and shows as an outline of 1.5 on either side of the next
    // one. The thin light stroke comes last, raised a little as a highlight.
    stroke(rail.colour.mixed(Colour::rgb(0x1E1018), 0.5), thickness + 3, 0);
    stroke(rail.colour, thickness, 0);
    stroke(rail.colour.mixed(Colour::rgb(0xFFFFFF), 0.45), thickness / 3.5, rail.thickness / 5);
}

} // namespace

void paintOrnaments(Studio& studio, const WallLayout& layout)
{
    Ornaments ornaments(studio, layout);
    for (const Block& block : layout.blocks()) {
        if (!block.style->ornaments.art.empty())
            ornaments.scatterOver(block);
        if (!block.style->rail.post.empty())
            ornaments.fence(block);
    }
    ornaments.paint();
}

} // namespace vt::bake
