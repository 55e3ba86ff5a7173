/*
 * Holds one blocked flag for each whole unit of a floor plan, row by row. Rectangles are stamped
 * in with block(), and point and sight queries read the flags back.
 */
#include "game/maze/CollisionMap.h"

#include "platform/base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace vt {

namespace {

constexpr double SIGHT_STEP = 30;

} // namespace

CollisionMap::CollisionMap(int width, int height)
    : _width(width)
    , _height(height)
    , _blocked(static_cast<std::size_t>(width) * height)
{
}

void CollisionMap::block(const Rect& area)
{
    // Edges are rounded and the far ones are exclusive: x 10 with width 20 blocks columns 10 to
    // 29. Clamping right to at least left turns an area beyond the plan into an empty range
    // instead of a reversed one.
    const int left = std::clamp(roundToInt(area.x), 0, _width);
    const int right = std::clamp(roundToInt(area.right()), left, _width);
    const int bottom = std::min(roundToInt(area.bottom()), _height);
    for (int y = std::max(0, roundToInt(area.y)); y < bottom; ++y) {
        const auto row = _blocked.begin() + static_cast<std::ptrdiff_t>(y) * _width;
        std::fill(row + left, row + right, true);
    }
}

bool CollisionMap::isBlocked(Point point) const
{
    const int x = truncate(point.x);
    const int y = truncate(point.y);
    // The bounds are tested before the flag is read, so a default-made map, which has no flags,
    // counts as blocked everywhere.
    return x < 0 || x >= _width || y < 0 || y >= _height || _blocked[static_cast<std::size_t>(y) * _width + x];
}

bool CollisionMap::hasSight(Point from, Point to) const
{
    const Point way = to - from;
    const double length = std::max(std::abs(way.x), std::abs(way.y));
    // A length of 100 gives samples at 30, 60 and 90, so the last 10 units go unchecked. Below 30
    // there are none, which also keeps a zero length from being divided by.
    const int samples = truncate(length / SIGHT_STEP);
    for (int i = 1; i <= samples; ++i) {
        const double along = i * SIGHT_STEP;
        if (isBlocked(from + Point{way.x * along / length, way.y * along / length}))
            return false;
    }
    return true;
}

} // namespace vt
