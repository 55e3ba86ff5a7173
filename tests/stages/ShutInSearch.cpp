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
/// How far she may go before she is on floor from which the start is reached. Somebody 40 deep who comes to stand on
/// her can be walked out of, which with her own box takes seven steps.
constexpr int STEPS_OUT = 8;
/// She is held where all she can get to in those steps lies this near: inside somebody, or on a patch of floor about
/// as wide as herself. Floor that is only cut off is the level's to keep her from, since a script may open it again.
constexpr double HELD_REACH = 40;
/// How many of the places where a refresh holds her are tried on the real collision manager, each time.
constexpr std::size_t RESCUES_TRIED = 6;
constexpr double HALF_BOX = GameConstants::PLAYER_W / 2;
/// The side of the squares in which the search notes where a refresh has changed the map.
constexpr int PATCH = 16;
/// How far from a change a place may lie and still be shut by it: her box, and the few steps she may take.
constexpr double CHANGE_REACH = HALF_BOX + STEPS_OUT * STRIDE.y;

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

bool ShutInSearch::standsClear(Cell cell, const CollisionMap& map) const
{
    const Point at = pointAt(cell);
    const double half = HALF_BOX - 1;
    for (const double dx : {-half, 0.0, half}) {
        for (const double dy : {-half, 0.0, half}) {
            if (map.isBlocked(at + Point{dx, dy}))
                return false;
        }
    }
    return true;
}

CellSet ShutInSearch::reachableFromStart(const CollisionMap& map, const CellSet& doors) const
{
    // A door is a place to act from only where she can stand.
    CellSet cells;
    doors.forEach([&](Cell cell) {
        if (standsClear(cell, map))
            cells.set(cell);
    });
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
    std::vector<Cell> frontier = stepsFrom(cell, map);
    if (frontier.empty())
        return false;
    if (joined.has(cell))
        return true;
    // Her moves are not quite symmetric near an edge, and she may be standing inside somebody, so a few steps out are
    // allowed before the way back is looked at.
    CellSet seen;
    seen.set(cell);
    for (int step = 0; step < STEPS_OUT && !frontier.empty(); ++step) {
        std::vector<Cell> next;
        for (const Cell& to : frontier) {
            if (seen.has(to))
                continue;
            if (joined.has(to))
                return true;
            seen.set(to);
            for (const Cell& further : stepsFrom(to, map))
                next.push_back(further);
        }
        frontier = std::move(next);
    }
    return false;
}

bool ShutInSearch::isHeld(Cell cell, const CollisionMap& map) const
{
    CellSet near;
    near.set(cell);
    bool isHeld = true;
    const Point at = pointAt(cell);
    spread(near, STEPS_OUT, map).forEach([&](Cell to) {
        isHeld = isHeld && (pointAt(to) - at).length() <= HELD_REACH;
    });
    return isHeld;
}

CellSet ShutInSearch::nearChanges(const CollisionMap& before, const CollisionMap& after) const
{
    const int columns = before.width() / PATCH + 1;
    const int rows = before.height() / PATCH + 1;
    std::vector<bool> changed(static_cast<std::size_t>(columns) * rows, false);
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            const Point at{x + 0.5, y + 0.5};
            if (before.isBlocked(at) != after.isBlocked(at))
                changed[static_cast<std::size_t>(y / PATCH) * columns + x / PATCH] = true;
        }
    }
    CellSet near;
    for (int row = 0; row < CellSet::ROWS; ++row) {
        for (int column = 0; column < CellSet::COLUMNS; ++column) {
            const Point at = pointAt({column, row});
            const int left = std::max(0, truncate(std::floor((at.x - CHANGE_REACH) / PATCH)));
            const int right = std::min(columns - 1, truncate(std::floor((at.x + CHANGE_REACH) / PATCH)));
            const int top = std::max(0, truncate(std::floor((at.y - CHANGE_REACH) / PATCH)));
            const int bottom = std::min(rows - 1, truncate(std::floor((at.y + CHANGE_REACH) / PATCH)));
            for (int y = top; y <= bottom && !near.has({column, row}); ++y) {
                for (int x = left; x <= right; ++x) {
                    if (changed[static_cast<std::size_t>(y) * columns + x]) {
                        near.set({column, row});
                        break;
                    }
                }
            }
        }
    }
    return near;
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

        // Wherever else she could have stood free, in time or not, the world itself must not leave her held.
        std::vector<Cell> shut;
        (joinedBefore & nearChanges(*before, refresh.map)).forEach([&](Cell cell) {
            if (standsClear(cell, *before) && isHeld(cell, refresh.map) && !isFree(cell, refresh.map, joined))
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
    if (isFree(at, refresh.map, joined))
        return std::nullopt;
    return "standing at " + describe(pointAt(cell)) + ", the world leaves her shut in at " + describe(setDown);
}

} // namespace vt::test
