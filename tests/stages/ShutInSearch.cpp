#include "stages/ShutInSearch.h"

#include "game/maze/MovementTest.h"
#include "game/world/Candidate.h"
#include "platform/base/Numbers.h"

#include <cmath>

namespace vt::test {

namespace {

constexpr double STEP_SECONDS = FloorGrid::STEP_SECONDS;
constexpr Point STRIDE{GameConstants::PLAYER_SPEED_X * STEP_SECONDS, GameConstants::PLAYER_SPEED_Y* STEP_SECONDS};
/// A refresh reaches her collision map one frame after a script asks for it.
constexpr double FRAME_LATE = 1.0 / 60;
/// How far she may go before she is on floor from which the start is reached.
constexpr int STEPS_OUT = 3;
/// How many of the places where a refresh leaves her no step are tried on the real collision manager.
constexpr std::size_t RESCUES_TRIED = 3;

std::string describe(Point place)
{
    return std::to_string(std::lround(place.x)) + ", " + std::to_string(std::lround(place.y));
}

} // namespace

ShutInSearch::ShutInSearch(const VTGameWorld& world)
    : _world(world)
{
    const Point start = world.level().start;
    _origin = start - Point{std::floor(start.x / STRIDE.x) * STRIDE.x, std::floor(start.y / STRIDE.y) * STRIDE.y};
}

Point ShutInSearch::pointAt(Cell cell) const
{
    return _origin + Point{cell.column * STRIDE.x, cell.row * STRIDE.y};
}

Cell ShutInSearch::cellAt(Point place) const
{
    const Point local = place - _origin;
    return {static_cast<int>(std::lround(local.x / STRIDE.x)), static_cast<int>(std::lround(local.y / STRIDE.y))};
}

std::vector<Cell> ShutInSearch::stepsFrom(Cell cell, const CollisionMap& map) const
{
    std::vector<Cell> steps;
    const Point from = pointAt(cell);
    for (const Cell& move : FloorGrid::MOVES) {
        if (move == Cell{})
            continue;
        MovementTest test;
        const Point stride{move.column * STRIDE.x, move.row * STRIDE.y};
        const Point allowed = test.allowedMove(map, from, stride, STEP_SECONDS);
        if (allowed != Point{})
            steps.push_back(cellAt(from + allowed));
    }
    return steps;
}

CellSet ShutInSearch::spread(CellSet cells, int steps, const CollisionMap& map) const
{
    std::vector<Cell> frontier;
    cells.forEach([&](Cell cell) { frontier.push_back(cell); });
    for (int step = 0; step < steps && !frontier.empty(); ++step) {
        std::vector<Cell> next;
        for (const Cell& cell : frontier) {
            for (const Cell& to : stepsFrom(cell, map)) {
                if (!cells.has(to)) {
                    cells.set(to);
                    next.push_back(to);
                }
            }
        }
        frontier = std::move(next);
    }
    return cells;
}

CellSet ShutInSearch::reachableFromStart(const CollisionMap& map, const CellSet& doors) const
{
    CellSet cells = doors;
    cells.set(cellAt(_world.level().start));
    return spread(cells, CellSet::COLUMNS * CellSet::ROWS, map);
}

CellSet ShutInSearch::doors() const
{
    CellSet doors;
    const ActorLayer& actors = _world.actors();
    const Rect floor{0, 0, 1.0 * _world.level().width, 1.0 * _world.level().height};
    for (int row = 0; row < CellSet::ROWS; ++row) {
        for (int column = 0; column < CellSet::COLUMNS; ++column) {
            const Point place = pointAt({column, row});
            if (!floor.contains(place))
                continue;
            const std::optional<Candidate> found =
                findCandidate(place, actors.pickups(), actors.props(), _world.maze().boundaries());
            if (found && !found->isPickup && actors.props()[found->index]->interactionTrigger() != Trigger::None)
                doors.set({column, row});
        }
    }
    return doors;
}

bool ShutInSearch::isFree(Cell cell, const CollisionMap& map, const CellSet& joined) const
{
    // Her moves are not quite symmetric near an edge, so a few steps out are allowed before the way back is looked at.
    CellSet near;
    near.set(cell);
    const CellSet out = spread(near, STEPS_OUT, map);
    return out != near && !(out & joined).isEmpty();
}

std::vector<std::string> ShutInSearch::check(const std::vector<Point>& places, const CollisionMap& map,
                                             const std::vector<Refresh>& refreshes, const std::string& what)
{
    std::vector<std::string> problems;
    CellSet cells;
    for (const Point& place : places)
        cells.set(cellAt(place));
    const CollisionMap* before = &map;
    CellSet joinedBefore = reachableFromStart(map);
    double elapsed = 0;
    for (const Refresh& refresh : refreshes) {
        const int steps = static_cast<int>(std::ceil((refresh.seconds + FRAME_LATE - elapsed) / STEP_SECONDS));
        cells = spread(cells, steps, *before);
        elapsed = refresh.seconds;

        const CellSet joined = reachableFromStart(refresh.map, refresh.doors);
        const std::string when = what + ", the refresh after " + std::to_string(refresh.seconds).substr(0, 4) + " s";
        cells.forEach([&](Cell cell) {
            if (!isFree(cell, refresh.map, joined))
                problems.push_back(when + " shuts her in at " + describe(pointAt(cell)));
        });

        // Wherever she could have stood, reached or not, the world must not leave her with no step to take.
        std::vector<Cell> shut;
        joinedBefore.forEach([&](Cell cell) {
            if (stepsFrom(cell, refresh.map).empty())
                shut.push_back(cell);
        });
        for (std::size_t i = 0; i < std::min(shut.size(), RESCUES_TRIED); ++i) {
            const Cell cell = shut[i * shut.size() / std::min(shut.size(), RESCUES_TRIED)];
            if (const auto failure = rescueFails(cell, *before, refresh))
                problems.push_back(when + ": " + *failure);
        }

        CellSet still;
        cells.forEach([&](Cell cell) {
            if (joined.has(cell))
                still.set(cell);
        });
        cells = still;
        joinedBefore = joined;
        before = &refresh.map;
    }
    return problems;
}

std::optional<std::string> ShutInSearch::rescueFails(Cell cell, const CollisionMap& before, const Refresh& refresh)
{
    auto& collisions = const_cast<CollisionManager&>(_world.collisions());
    const Point was = collisions.playerPosition();
    const CollisionMap current = collisions.collisionMap();
    collisions.refreshBounds(before);
    collisions.warpPlayer(pointAt(cell));
    collisions.refreshBounds(refresh.map);
    const Point setDown = collisions.playerPosition();
    collisions.refreshBounds(current);
    collisions.warpPlayer(was);

    const CellSet joined = reachableFromStart(refresh.map, refresh.doors);
    const Cell at = cellAt(setDown);
    if (!stepsFrom(at, refresh.map).empty() && (isFree(at, refresh.map, joined) || joined.has(at)))
        return std::nullopt;
    return "standing at " + describe(pointAt(cell)) + ", the world leaves her shut in at " + describe(setDown);
}

} // namespace vt::test
