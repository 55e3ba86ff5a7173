/*
 * Paints the walls from the ground up: shadows, then storey by storey the faces and the tops that
 * end there, then the ornaments. The constructor merges the blocks, takes the edges from the
 * layout and the height of tall walls from the edges. Each of these members is initialised from
 * the one before, so their order in the class matters.
 */
#include "bake/rooms/WallPainter.h"

#include "bake/rooms/Ornaments.h"
#include "bake/rooms/WallFace.h"

#include <algorithm>
#include <array>

namespace vt::bake {

namespace {

using Edge = WallLayout::Edge;
using Side = WallLayout::Side;

constexpr double TALLEST_WALL = 220;
/// The pixels that are left above a tall wall's face for its top.
constexpr double TALL_TOP_PIXELS = 19;

/// A shadow is a few flat washes, each reaching further; a tall wall's reach several times as far.
constexpr std::array SHADOW_REACHES{3.0, 9.0, 18.0};
constexpr double TALL_SHADOW_FACTOR = 2.4;

// Walls whose style has no face drawing stay out of the layout and so get no shadow, face or top.
// The blocks keep the address of their style, which paint() compares with the entries of the
// style's walls.
std::vector<WallLayout::Block> paintedBlocks(const Studio& studio)
{
    std::vector<WallLayout::Block> blocks;
    for (const WallData& wall : studio.level.walls) {
        const WallStyle& style = studio.style.wall(wall.kind);
        if (!style.face.empty())
            blocks.push_back({wall.footprint(), &style});
    }
    return blocks;
}

/// The height at which the rearmost tall wall fills the picture to its top.
double tallHeight(const Easel& easel, const std::vector<Edge>& edges)
{
    double height = TALLEST_WALL;
    for (const Edge& edge : edges) {
        // The face has to fit between its foot and the top margin. A foot at pixel 219 with a
        // scale of 1 allows (219 - 19) / 1 = 200 units; with a scale of 0.5 it would allow 400,
        // and TALLEST_WALL holds. The smallest result serves all tall walls.
        if (edge.style->isTall && edge.side == Side::Front)
            height = std::min(height, (easel.project(edge.from).y - TALL_TOP_PIXELS) / easel.scaleAt(edge.from.y));
    }
    return std::max(height, 1.0);
}

} // namespace

WallPainter::WallPainter(Studio& studio)
    : _studio(studio)
    , _layout(paintedBlocks(studio))
    , _edges(_layout.edges())
    , _tallHeight(tallHeight(studio.easel, _edges))
{
}

// The viewer looks down on everything, so building up storey by storey hides the right things however walls meet.
void WallPainter::paint()
{
    paintShadows();
    const std::vector<Face> faces = visibleFaces();
    // Sorted by height, lowest first. Styles without an edge in this level add no storey.
    std::map<double, std::vector<const WallStyle*>> storeys;
    for (const auto& kind : _studio.style.walls) {
        const WallStyle& style = kind.second;
        if (std::any_of(_edges.begin(), _edges.end(), [&](const Edge& edge) { return edge.style == &style; }))
            storeys[heightOf(style)].push_back(&style);
    }

    double low = 0;
    for (const auto& [high, styles] : storeys) {
        for (const Face& face : faces) {
            // With walls 40 and 100 high, the first storey paints both up to 40 and then the lower
            // top. The second paints only the higher wall from 40 to 100, over that top where they
            // overlap.
            if (heightOf(*face.edge.style) >= high)
                paintFace(face, low, high);
        }
        for (const WallStyle* style : styles)
            paintTop(*style);
        low = high;
    }
    paintOrnaments(_studio, _layout);
}

double WallPainter::heightOf(const WallStyle& style) const
{
    return style.isTall ? _tallHeight : style.height;
}

bool WallPainter::looksAtViewer(const Edge& edge) const
{
    // Side faces show when they are turned towards the room's middle: in a room 800 wide, an edge
    // at 300 shows its right side and one at 500 its left. Back faces are never painted.
    const Side inwards = edge.from.x < _studio.level.width / 2.0 ? Side::Right : Side::Left;
    return edge.side == Side::Front || edge.side == inwards;
}

std::vector<WallPainter::Face> WallPainter::visibleFaces()
{
    std::vector<Face> faces;
    for (const Edge& edge : _edges) {
        if (looksAtViewer(edge))
            faces.push_back({edge, composeFace(_studio, edge, heightOf(*edge.style))});
    }
    // From back to front, so that nearer faces cover farther ones. A side edge starts at its rear
    // end, and at equal depth front faces come first.
    const auto depthOrder = [](const Face& face) { return std::pair(face.edge.from.y, face.edge.side); };
    std::stable_sort(faces.begin(), faces.end(),
                     [&](const Face& a, const Face& b) { return depthOrder(a) < depthOrder(b); });
    return faces;
}

void WallPainter::paintShadows()
{
    for (const double step : SHADOW_REACHES) {
        std::vector<Rect> areas;
        for (const WallLayout::Block& block : _layout.blocks()) {
            const Rect& area = block.area;
            const double longReach = step * (block.style->isTall ? TALL_SHADOW_FACTOR : 1);
            // The long reach goes forwards from a wall that is wider than deep, otherwise to the
            // right. For a tall wall the step of 9 reaches 21.6 that way and 9 the other.
            const Point reach = area.width > area.height ? Point{step, longReach} : Point{longReach, step};
            // The area begins a quarter step further left, and the width makes up for it, so the
            // right end lies exactly reach.x beyond the wall.
            areas.push_back({area.x - step / 4, area.y + WallLayout::BACK_CLEARANCE, area.width + step / 4 + reach.x,
                             area.height - WallLayout::BACK_CLEARANCE + reach.y});
        }
        _studio.easel.fill(areas, 0, _studio.style.shadow);
    }
}

void WallPainter::paintFace(const Face& face, double low, double high)
{
    const Edge& edge = face.edge;
    Easel& easel = _studio.easel;
    // A storey overlaps the one below a little, or a seam would show.
    const double start = std::max(0.0, low - 1);
    easel.raise(edge.from, edge.to, start, high, face.picture);
    // The foot is drawn with the lowest storey only, while the corners grow with each storey.
    if (low == 0)
        easel.line(edge.from, 0, edge.to, 0, edge.style->outline);
    for (const Point corner : {edge.from, edge.to})
        easel.line(corner, start, corner, high, edge.style->outline);
}

void WallPainter::paintTop(const WallStyle& style)
{
    Easel& easel = _studio.easel;
    const double height = heightOf(style);
    // The rim's colour covers the whole top first; the drawing then goes over it, rimWidth further
    // in, and leaves the rim showing.
    easel.fill(_layout.areasOf(style), height, style.rim);
    if (!style.top.empty()) {
        const Swatch& top = _studio.swatches.get(style.top);
        easel.cover(_layout.areasOf(style, style.rimWidth), height, top, {0, 0, top.width(), top.height()});
    }
    // Back edges are outlined as well, although they have no painted face.
    for (const Edge& edge : _edges) {
        if (edge.style == &style)
            easel.line(edge.from, height, edge.to, height, style.outline);
    }
}

} // namespace vt::bake
