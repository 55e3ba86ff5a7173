/*
 * Marks as bits the cells where she can stand and tells which steps between them are open. The
 * constructor lays the grid through her position, frees the floor, strikes out the obstacles and
 * derives from the result one arrival set for each move. Single steps and whole spreads both read
 * these sets, so they agree about corners. Props that move later do not change a grid.
 */
#include "walkthroughs/autopilot/FloorGrid.h"

#include "game/world/VTGameWorld.h"
#include "platform/base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace vt::test {

namespace {

constexpr Point STRIDE{GameConstants::PLAYER_SPEED_X * FloorGrid::STEP_SECONDS,
                       GameConstants::PLAYER_SPEED_Y* FloorGrid::STEP_SECONDS};

} // namespace

void CellSet::set(Cell cell, bool isIn)
{
    if (isInside(cell))
        _rows[cell.row][cell.column] = isIn;
}

bool CellSet::isEmpty() const
{
    return std::all_of(_rows.begin(), _rows.end(), [](const auto& row) { return row.none(); });
}

void CellSet::forEach(const std::function<void(Cell)>& visit) const
{
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS && _rows[row].any(); ++column) {
            if (_rows[row][column])
                visit({column, row});
        }
    }
}

// Bits pushed over an edge are lost, not wrapped. Shifting by {-1, 2} takes cell {4, 3} to {3, 5}:
// row 5 becomes row 3 moved down by one bit.
CellSet CellSet::shifted(Cell by) const
{
    CellSet result;
    for (int row = std::max(0, by.row); row < std::min(ROWS, ROWS + by.row); ++row)
        result._rows[row] = by.column < 0 ? _rows[row - by.row] >> -by.column : _rows[row - by.row] << by.column;
    return result;
}

CellSet& CellSet::operator&=(const CellSet& other)
{
    for (int row = 0; row < ROWS; ++row)
        _rows[row] &= other._rows[row];
    return *this;
}

CellSet& CellSet::operator|=(const CellSet& other)
{
    for (int row = 0; row < ROWS; ++row)
        _rows[row] |= other._rows[row];
    return *this;
}

FloorGrid::FloorGrid(const VTGameWorld& world, double clearance)
{
    const Point position = world.collisions().playerPosition();
    // Her own cell thus lies exactly under her: with a stride of 5 and x = 23, the column is 4 and
    // the origin 3.
    _start = {truncate(position.x / STRIDE.x), truncate(position.y / STRIDE.y)};
    _origin = position - Point{_start.column * STRIDE.x, _start.row * STRIDE.y};

    const Rect floor{0, 0, static_cast<double>(world.level().width), static_cast<double>(world.level().height)};
    forEachCellIn(floor.inflated(-clearance), [this](Cell cell) { _free.set(cell); });
    for (const Rect& obstacle : obstacles(world))
        forEachCellIn(obstacle.inflated(clearance), [this](Cell cell) { _free.set(cell, false); });
    // Has to come after the obstacles, since she may already stand within the clearance. Straight
    // moves out of a blocked cell are ruled out.
    _free.set(_start);

    // A diagonal move must not cut a corner.
    for (std::size_t i = 0; i < MOVES.size(); ++i)
        _arrivals[i] = _free & _free.shifted({MOVES[i].column, 0}) & _free.shifted({0, MOVES[i].row});
}

std::vector<Rect> FloorGrid::obstacles(const VTGameWorld& world)
{
    constexpr double THINNEST = WallData::THINNEST;
    std::vector<Rect> areas;
    for (const WallData& wall : world.level().walls)
        areas.push_back(
            {wall.area.x, wall.area.y, std::max(wall.area.width, THINNEST), std::max(wall.area.height, THINNEST)});
    for (const auto& prop : world.actors().props()) {
        if (const std::optional<Rect>& footprint = prop->blockingRect(); footprint && !footprint->isEmpty())
            areas.push_back(footprint->translated(prop->anchor()));
    }
    return areas;
}

Point FloorGrid::pointAt(Cell cell) const
{
    return _origin + Point{cell.column * STRIDE.x, cell.row * STRIDE.y};
}

void FloorGrid::forEachCellIn(const Rect& area, const std::function<void(Cell)>& visit) const
{
    // Both edges count, so a cell exactly at the clearance from an obstacle is blocked. Cells
    // beyond the set's range may be visited; CellSet ignores them.
    const Rect local = area.translated(-_origin);
    for (int row = truncate(std::ceil(local.y / STRIDE.y)); row * STRIDE.y <= local.bottom(); ++row) {
        for (int column = truncate(std::ceil(local.x / STRIDE.x)); column * STRIDE.x <= local.right(); ++column)
            visit({column, row});
    }
}

// `move` must be one of MOVES, as its index picks the arrival set. A diagonal tests the target and
// the two cells beside it, but not `from`.
bool FloorGrid::allows(Cell from, Cell move) const
{
    return _arrivals[std::find(MOVES.begin(), MOVES.end(), move) - MOVES.begin()].has(from + move);
}

CellSet FloorGrid::spread(const CellSet& cells) const
{
    CellSet result;
    for (std::size_t i = 0; i < MOVES.size(); ++i)
        result |= cells.shifted(MOVES[i]) & _arrivals[i];
    return result;
}

// Spreads until a round adds nothing. Standing still is among the moves, so no cell drops out
// again.
CellSet FloorGrid::reachable() const
{
    CellSet cells;
    cells.set(_start);
    for (CellSet before; cells != before; cells = spread(cells))
        before = cells;
    return cells;
}

} // namespace vt::test
