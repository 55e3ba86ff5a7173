/*
 * Measures how far the heroine's reach point is from each pickup and prop, and keeps the best one.
 * Every kind of target is reduced to a gap per axis, and one shared test then checks range, rank
 * and sight. The result is an index into the list that was passed in, so it holds only while that
 * list keeps its order.
 */
#include "game/world/Candidate.h"

#include "game/GameConstants.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vt {

namespace {

/// She reaches from a little in front of her feet.
constexpr Point REACH_ORIGIN{0, 5};
constexpr Point PICKUP_HALF_SIZE{12, 8};
constexpr Point POINT_TRIGGER_HALF_SIZE{6, 10};
constexpr double FOOTPRINT_MARGIN = GameConstants::PLAYER_W / 4;
/// Inside a trigger area, only something quite close by is nearer.
constexpr Point TRIGGER_AREA_GAP{24, 24};

// Gives the distance to the box on each axis, 0 where the point lies within its span. From (0, 0)
// to a box at (20, 10) with half size (12, 8) the gap is (8, 2).
Point gapToBox(Point from, Point centre, Point halfSize)
{
    return {std::max(0.0, std::abs(centre.x - from.x) - halfSize.x),
            std::max(0.0, std::abs(centre.y - from.y) - halfSize.y)};
}

/// None when the prop cannot be acted on from there.
std::optional<Point> gapToProp(Point from, const Prop& prop)
{
    const Trigger trigger = prop.interactionTrigger();
    if (trigger == Trigger::Custom) {
        // A missing area becomes an empty one, which contains no point because the bottom edge is
        // excluded.
        const Rect area = prop.triggerArea().value_or(Rect{});
        const bool isInside = from.x >= area.x && from.x <= area.right() && from.y >= area.y && from.y < area.bottom();
        // The gap is the same anywhere inside the area and ranks as 24 + 24 = 48, so another item
        // wins with a smaller sum.
        return isInside ? std::optional(TRIGGER_AREA_GAP) : std::nullopt;
    }

    const std::optional<Rect>& footprint = prop.blockingRect();
    // Without a blocking rectangle a prop is out of reach, even if its trigger is a point.
    if (trigger == Trigger::None || !footprint)
        return std::nullopt;
    if (trigger == Trigger::Point)
        return gapToBox(from, prop.anchor(), POINT_TRIGGER_HALF_SIZE);
    const Point half{footprint->width / 2, footprint->height / 2};
    // The anchor is the middle of the footprint's bottom edge, so the centre lies half a height
    // above it. A footprint 20 high at anchor y 100 is centred at y 90.
    return gapToBox(from, prop.anchor() - Point{0, half.y}, half + Point{FOOTPRINT_MARGIN, FOOTPRINT_MARGIN});
}

} // namespace

std::optional<Candidate> findCandidate(Point playerPosition, const PickupList& pickups, const PropList& props,
                                       const CollisionMap& walls)
{
    const Point from = playerPosition + REACH_ORIGIN;
    std::optional<Candidate> best;
    double bestSum = std::numeric_limits<double>::infinity();
    const auto consider = [&](Candidate candidate, const Prop& item, Point gap) {
        // Range is judged by the larger gap and rank by the sum: (8, 2) is tested as 8 and ranked
        // as 10. The sight test comes last, so it runs only for an item that would win.
        if (std::max(gap.x, gap.y) < GameConstants::INTERACTION_RADIUS && gap.x + gap.y < bestSum
            && (item.assumeDirect() || walls.hasSight(from, item.anchor()))) {
            best = candidate;
            bestSum = gap.x + gap.y;
        }
    };

    // Going backwards with a strict comparison lets the later item win a tie.
    for (int i = static_cast<int>(pickups.size()) - 1; i >= 0; --i) {
        if (pickups[i]->visible())
            consider({i, true}, *pickups[i], gapToBox(from, pickups[i]->anchor(), PICKUP_HALF_SIZE));
    }
    for (int i = static_cast<int>(props.size()) - 1; i >= 0; --i) {
        if (const std::optional<Point> gap = gapToProp(from, *props[i]))
            consider({i, false}, *props[i], *gap);
    }
    return best;
}

} // namespace vt
