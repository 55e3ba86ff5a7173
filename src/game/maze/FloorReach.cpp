/*
 * Works out which parts of the floor the heroine's box can walk to from home. The constructor
 * first sums the blocked units into a table, so that any rectangle can be tested in constant time,
 * then floods a lattice of points centred on home and records the cells reached. Queries about a
 * free position join it to the lattice points around it and go on from there. The map is not
 * consulted after construction, so a changed map needs a new object.
 */
#include "game/maze/FloorReach.h"

#include "game/GameConstants.h"
#include "platform/base/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vt {

namespace {

// The same half is used along both axes, so her box is a square.
constexpr double HALF_BOX = GameConstants::PLAYER_W / 2;
/// She may stand a few units into the corner of something, which her look-ahead misses on a diagonal, so her own place
/// counts as clear when her box, shrunk by this, is.
constexpr double CORNER_TOLERANCE = 6;
/// The spacing of the lattice on which the floor is walked.
constexpr int STEP = 4;
/// Floor that reaches no farther than this from her is a pocket.
constexpr double POCKET_REACH = 48;
/// Room round a place where she is set down, so that the next frame can take her any way at either frame rate.
constexpr double ROOM_TO_STEP = 12;

} // namespace

FloorReach::FloorReach(const CollisionMap& map, Point home)
    : _width(map.width())
    , _height(map.height())
    , _sums(static_cast<std::size_t>(_width + 1) * (_height + 1), 0)
    , _home(home)
{
    // Entry (x, y) counts the blocked units above row y and left of column x. The extra first row
    // and column stay zero, which spares blockedIn() a special case at the edges.
    const auto sumAt = [this](int x, int y) -> int& { return _sums[static_cast<std::size_t>(y) * (_width + 1) + x]; };
    for (int y = 0; y < _height; ++y) {
        int inRow = 0;
        for (int x = 0; x < _width; ++x) {
            // The half takes the sample to the middle of the unit.
            inRow += map.isBlocked({x + 0.5, y + 0.5});
            sumAt(x + 1, y + 1) = sumAt(x + 1, y) + inRow;
        }
    }
    spreadFromHome();
}

// Right and bottom are exclusive. Outside the map the answer is just 1, not a true count, so the
// result is only good for comparing with zero.
int FloorReach::blockedIn(int left, int top, int right, int bottom) const
{
    // Outside the map everything blocks.
    if (left < 0 || top < 0 || right > _width || bottom > _height)
        return 1;
    if (right <= left || bottom <= top)
        return 0;
    const auto sumAt = [this](int x, int y) { return _sums[static_cast<std::size_t>(y) * (_width + 1) + x]; };
    // The strips to the left and above are taken away, and their shared corner, removed twice by
    // that, is added back.
    return sumAt(right, bottom) - sumAt(left, bottom) - sumAt(right, top) + sumAt(left, top);
}

// A positive margin asks for spare room round her box, a negative one shrinks it. With a half of
// 10 at x 50, units 40 to 60 must be free: the added 1 turns the last unit into an exclusive end.
bool FloorReach::isClear(Point at, double margin) const
{
    const double half = HALF_BOX + margin;
    return blockedIn(truncate(std::floor(at.x - half)), truncate(std::floor(at.y - half)),
                     truncate(std::floor(at.x + half)) + 1, truncate(std::floor(at.y + half)) + 1)
           == 0;
}

// Tests the whole rectangle that spans both shrunken boxes. For a diagonal this is stricter than
// the path itself, as it includes the corners beside it.
bool FloorReach::isClearBetween(Point a, Point b) const
{
    const double half = HALF_BOX - CORNER_TOLERANCE;
    return blockedIn(truncate(std::floor(std::min(a.x, b.x) - half)), truncate(std::floor(std::min(a.y, b.y) - half)),
                     truncate(std::floor(std::max(a.x, b.x) + half)) + 1,
                     truncate(std::floor(std::max(a.y, b.y) + half)) + 1)
           == 0;
}

int FloorReach::columnOf(double x) const
{
    // Home lies on column _columns / 2. With a step of 4, an x 10 beyond home gives two columns
    // more, and pointAt() turns that back into home plus 8. The floor makes this the lattice
    // column at or before x on the left of home as well.
    return truncate(std::floor((x - _home.x) / STEP)) + _columns / 2;
}

int FloorReach::rowOf(double y) const
{
    return truncate(std::floor((y - _home.y) / STEP)) + _rows / 2;
}

Point FloorReach::pointAt(int column, int row) const
{
    return {_home.x + 1.0 * (column - _columns / 2) * STEP, _home.y + 1.0 * (row - _rows / 2) * STEP};
}

void FloorReach::spreadFromHome()
{
    // A lattice through home, wide enough to cover the map from wherever home lies in it.
    _columns = 2 * (_width / STEP + 2);
    // A map 100 high gives 54 rows with home on row 27, reaching 108 units up and 104 down, enough
    // even with home at the map's edge.
    _rows = 2 * (_height / STEP + 2);
    _reached.assign(static_cast<std::size_t>(_columns) * _rows, false);
    // With home itself blocked no cell is marked, so reachesHome() is false everywhere and
    // nearestFreePlace() finds nothing.
    if (!isClear(_home))
        return;

    spread({rowOf(_home.y) * _columns + columnOf(_home.x)}, _reached, [](int) { return false; });
}

// Floods from the given cells with an explicit stack and returns true as soon as stop() accepts a
// cell, in which case the marks are incomplete. The starting cells are not checked, so the caller
// must pass clear ones.
bool FloorReach::spread(std::vector<int> stack, std::vector<bool>& marked, const std::function<bool(int)>& stop) const
{
    for (const int cell : stack)
        marked[static_cast<std::size_t>(cell)] = true;
    while (!stack.empty()) {
        const int cell = stack.back();
        stack.pop_back();
        if (stop(cell))
            return true;
        const int column = cell % _columns;
        const int row = cell / _columns;
        for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            const int nextColumn = column + dx;
            const int nextRow = row + dy;
            // Without the column test, a step off the right edge would land on the first cell of
            // the next row.
            if (nextColumn < 0 || nextColumn >= _columns || nextRow < 0 || nextRow >= _rows)
                continue;
            const int next = nextRow * _columns + nextColumn;
            if (!marked[static_cast<std::size_t>(next)] && isClear(pointAt(nextColumn, nextRow))) {
                // Marking on push, not on pop, keeps a cell from being stacked twice.
                marked[static_cast<std::size_t>(next)] = true;
                stack.push_back(next);
            }
        }
    }
    return false;
}

std::vector<int> FloorReach::cellsJoining(Point from) const
{
    std::vector<int> cells;
    // Her own place is judged by the shrunken box, the lattice points below by the full one. If
    // even the shrunken box is blocked, she joins nothing.
    if (!isClear(from, -CORNER_TOLERANCE))
        return cells;
    const int column = columnOf(from.x);
    const int row = rowOf(from.y);
    // These are the four lattice points round her position; each must be clear and be reachable
    // without crossing something.
    for (const int c : {column, column + 1}) {
        for (const int r : {row, row + 1}) {
            if (c >= 0 && c < _columns && r >= 0 && r < _rows && isClear(pointAt(c, r))
                && isClearBetween(from, pointAt(c, r)))
                cells.push_back(r * _columns + c);
        }
    }
    return cells;
}

bool FloorReach::reachesHome(Point from) const
{
    const std::vector<int> cells = cellsJoining(from);
    return std::any_of(cells.begin(), cells.end(),
                       [this](int cell) { return _reached[static_cast<std::size_t>(cell)]; });
}

// A place that joins no cell counts as a pocket too, because the flood then has nothing to start
// from.
bool FloorReach::isInPocket(Point at) const
{
    // The flood gets marks of its own, so the cells reached from home stay untouched.
    std::vector<bool> seen(_reached.size(), false);
    const bool reachesFar = spread(cellsJoining(at), seen, [&](int cell) {
        return (pointAt(cell % _columns, cell / _columns) - at).length() > POCKET_REACH;
    });
    return !reachesFar;
}

std::optional<Point> FloorReach::nearestFreePlace(Point near) const
{
    std::optional<Point> nearest;
    double best = std::numeric_limits<double>::infinity();
    for (int row = 0; row < _rows; ++row) {
        for (int column = 0; column < _columns; ++column) {
            // Only cells reached from home qualify, so she is never put into another enclosed
            // spot.
            if (!_reached[static_cast<std::size_t>(row) * _columns + column])
                continue;
            const Point place = pointAt(column, row);
            const double distance = (place - near).length();
            // The cheap distance test comes first and spares most box tests. At equal distances
            // the earlier cell, by row and then by column, is kept.
            if (distance < best && isClear(place, ROOM_TO_STEP)) {
                best = distance;
                nearest = place;
            }
        }
    }
    return nearest;
}

} // namespace vt
