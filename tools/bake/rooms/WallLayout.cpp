/*
 * Finds out which wall style shows at a point, and derives from that the merged areas and the
 * boundary edges. Cut coordinates divide the plane into cells within which the answer stays the
 * same, so one sample per cell is enough, and neighbouring cells with equal answers are joined.
 * Styles are compared by address, so blocks of one kind must share one style object, which has to
 * outlive the layout.
 */
#include "bake/rooms/WallLayout.h"

#include <algorithm>

namespace vt::bake {

namespace {

/// What is left of a thin wall after its clearance.
constexpr double THINNEST_TOP = WallData::THINNEST;

// The set sorts the cuts and drops duplicates. Cuts at 10 and 50 with a rim of 4 give 6, 10, 14,
// 46, 50 and 54; a rim of 0 adds nothing.
std::vector<double> widened(const std::set<double>& cuts, double rim)
{
    std::set<double> all = cuts;
    for (const double cut : cuts)
        all.insert({cut - rim, cut + rim});
    return {all.begin(), all.end()};
}

/// Calls `found(start, end, value)` for each longest stretch between cuts over which `valueAt` is the same and not
/// null.
template <class ValueAt, class Found>
void forEachRun(const std::vector<double>& cuts, ValueAt valueAt, Found found)
{
    const auto valueAfter = [&](std::size_t cut) { return valueAt((cuts[cut] + cuts[cut + 1]) / 2); };
    // Cuts at 0, 10, 20 and 30 with the values A, A and null lead to one call, found(0, 20, A).
    // Fewer than two cuts lead to none.
    for (std::size_t start = 0, end = 1; end < cuts.size(); start = end++) {
        const auto value = valueAfter(start);
        while (end + 1 < cuts.size() && valueAfter(end) == value)
            ++end;
        if (value)
            found(cuts[start], cuts[end], value);
    }
}

} // namespace

WallLayout::WallLayout(std::vector<Block> blocks)
    : _blocks(std::move(blocks))
{
}

const WallLayout::Block* WallLayout::blockAt(Point place) const
{
    // Searched from the last block, because later ones show over earlier ones.
    const auto found =
        std::find_if(_blocks.rbegin(), _blocks.rend(), [&](const Block& block) { return block.area.contains(place); });
    return found == _blocks.rend() ? nullptr : &*found;
}

const WallStyle* WallLayout::styleAt(Point place) const
{
    const Block* block = blockAt(place);
    if (!block)
        return nullptr;
    // Depth grows towards the viewer. With open floor behind it, a wall from 100 to 200 counts as
    // floor up to 116. A point in that strip still counts as wall if THINNEST_TOP further forward
    // there is no block any more, so a thin wall keeps a strip along its front.
    const Block* behind = blockAt(place - Point{0, BACK_CLEARANCE});
    if (!behind)
        return blockAt(place + Point{0, THINNEST_TOP}) ? nullptr : block->style;
    // A lower wall that comes from behind runs on through the clearance.
    return behind->style->isLowerThan(*block->style) ? behind->style : block->style;
}

std::vector<double> WallLayout::cutsAcross(double rim) const
{
    std::set<double> cuts;
    for (const Block& block : _blocks)
        cuts.insert({block.area.x, block.area.right()});
    return widened(cuts, rim);
}

std::vector<double> WallLayout::cutsInDepth(double rim) const
{
    std::set<double> cuts;
    for (const Block& block : _blocks) {
        // styleAt also looks BACK_CLEARANCE behind a point and THINNEST_TOP in front of it, so its
        // answer can change at those distances from a block's edge too. Any new probe there needs
        // its own cut here.
        for (const double y : {block.area.y, block.area.bottom()})
            cuts.insert({y, y + BACK_CLEARANCE, y - THINNEST_TOP});
    }
    return widened(cuts, rim);
}

std::vector<Rect> WallLayout::areasOf(const WallStyle& style, double rim) const
{
    const auto isInside = [&](Point place) {
        const std::initializer_list<Point> probes{{0, 0}, {-rim, -rim}, {rim, -rim}, {-rim, rim}, {rim, rim}};
        return std::all_of(probes.begin(), probes.end(), [&](Point probe) { return styleAt(place + probe) == &style; });
    };
    const std::vector<double> across = cutsAcross(rim);
    const std::vector<double> inDepth = cutsInDepth(rim);
    std::vector<Rect> areas;
    for (std::size_t column = 0; column + 1 < across.size(); ++column) {
        const double left = across[column];
        const double width = across[column + 1] - left;
        forEachRun(
            inDepth,
            [&](double y) {
                return isInside({left + width / 2, y});
            },
            [&](double back, double front, bool) {
                // Widens the area that ends where this column begins, if it has the same depth:
                // columns from 0 to 50 and 50 to 80 become one area 80 wide.
                const auto neighbour = std::find_if(areas.begin(), areas.end(), [&](const Rect& area) {
                    return area.right() == left && area.y == back && area.bottom() == front;
                });
                if (neighbour == areas.end())
                    areas.push_back({left, back, width, front - back});
                else
                    neighbour->width += width;
            });
    }
    return areas;
}

void WallLayout::addEdges(std::vector<Edge>& edges, Side side) const
{
    const bool runsAcross = side == Side::Front || side == Side::Back;
    // A quarter of a unit to either side of a cut tells what it separates; front and right lie
    // towards growing coordinates.
    const double outwards = side == Side::Front || side == Side::Right ? 0.25 : -0.25;
    const auto place = [&](double along, double cut) { return runsAcross ? Point{along, cut} : Point{cut, along}; };
    const std::vector<double> stops = runsAcross ? cutsAcross(0) : cutsInDepth(0);

    for (const double cut : runsAcross ? cutsInDepth(0) : cutsAcross(0)) {
        // Null where both sides look the same, which removes the seams inside a shape, and null
        // where the inner side is floor. Where two styles meet, each gets its own edge, from
        // opposite sides.
        const auto boundedStyle = [&](double along) {
            const WallStyle* inside = styleAt(place(along, cut - outwards));
            return inside == styleAt(place(along, cut + outwards)) ? nullptr : inside;
        };
        forEachRun(stops, boundedStyle, [&](double start, double end, const WallStyle* style) {
            edges.push_back({place(start, cut), place(end, cut), side, style});
        });
    }
}

std::vector<WallLayout::Edge> WallLayout::edges() const
{
    std::vector<Edge> edges;
    for (const Side side : {Side::Front, Side::Back, Side::Left, Side::Right})
        addEdges(edges, side);
    return edges;
}

} // namespace vt::bake
