/*
 * Searches through cells and time steps for a way past the brothers. The constructor works
 * backwards from the horizon and keeps, for each step, the cells from which she can go on
 * uncaught. wayTo() spreads forwards within these sets until a goal turns up, and traceBack()
 * picks one path out of that spread; wayToWait() goes through them one move at a time. The grid
 * and the sight map are held by reference and must outlive the planner.
 */
#include "walkthroughs/autopilot/Planner.h"

#include "game/maze/CollisionMap.h"
#include "platform/base/Numbers.h"

#include <algorithm>

namespace vt::test {

namespace {

/// Enough to press the action key.
constexpr std::size_t STEPS_AT_GOAL = 4;

/// What lies this near the horizon may lead into a trap beyond it.
constexpr std::size_t UNCERTAIN_STEPS = 90;

/// The margin grows over the first steps, so that she can still plan when she has been surprised inside it.
constexpr double STEPS_TO_FULL_MARGIN = 12;

} // namespace

Planner::Planner(const FloorGrid& grid, const CollisionMap& sight, std::vector<PatrolForecast> threats,
                 double horizonSeconds)
    : _grid(grid)
    , _sight(sight)
    , _threats(std::move(threats))
    , _viable(roundToInt(horizonSeconds / FloorGrid::STEP_SECONDS) + UNCERTAIN_STEPS)
{
    CellSet afterwards = grid.freeCells();
    for (int step = static_cast<int>(_viable.size()) - 1; step >= 0; --step) {
        // Spreading serves backwards too: each move has its opposite in MOVES and passes the same
        // corners, so this gives the cells from which a move leads into `afterwards`.
        afterwards = grid.spread(afterwards) & safeCells(step);
        _viable[step] = afterwards;
    }
}

CellSet Planner::safeCells(int step) const
{
    CellSet safe = _grid.freeCells();
    const double seconds = step * FloorGrid::STEP_SECONDS;
    for (const PatrolForecast& threat : _threats) {
        if (!threat.isThreatIn(seconds + FloorGrid::STEP_SECONDS))
            continue;
        const Point now = threat.positionIn(seconds);
        const Point next = threat.positionIn(seconds + FloorGrid::STEP_SECONDS);
        // The margin is 0 at step 0, 4 at step 3 and the full 16 from step 12 on.
        const double reach = threat.brother().radius() + SAFETY_MARGIN * std::min(step / STEPS_TO_FULL_MARGIN, 1.0);
        _grid.forEachCellIn(Rect{now.x, now.y}.inflated(reach), [&](Cell cell) {
            const Point heroine = _grid.pointAt(cell);
            if (safe.has(cell) && (heroine - now).length() < reach
                && (_sight.hasSight(now, heroine) || _sight.hasSight(next, heroine)))
                safe.set(cell, false);
        });
    }
    return safe;
}

// A horizon of 2 seconds makes 60 + 90 entries in _viable, and arrivals are tried at steps 0 to
// 59. The way is empty if she can stay where she is.
std::optional<Planner::Way> Planner::wayTo(const CellSet& goals) const
{
    std::vector<CellSet> reached(1);
    reached[0].set(_grid.start());
    for (std::size_t step = 0; step + UNCERTAIN_STEPS < _viable.size(); ++step) {
        CellSet arrivals = reached[step] & goals;
        for (std::size_t later = 1; later <= STEPS_AT_GOAL; ++later)
            arrivals &= _viable[step + later];

        std::optional<Cell> nearest;
        const auto distance = [this](Cell cell) {
            return (_grid.pointAt(cell) - _grid.pointAt(_grid.start())).length();
        };
        arrivals.forEach([&](Cell cell) {
            if (!nearest || distance(cell) < distance(*nearest))
                nearest = cell;
        });
        if (nearest)
            return traceBack(reached, *nearest);
        reached.push_back(_grid.spread(reached[step]) & _viable[step + 1]);
    }
    return std::nullopt;
}

// Entry i is her cell after step i + 1, so the start is left out. Some move is always found,
// because each reached set was spread from the one before.
Planner::Way Planner::traceBack(const std::vector<CellSet>& reached, Cell goal) const
{
    Way way(reached.size() - 1);
    Cell cell = goal;
    Cell move;
    for (std::size_t step = way.size(); step-- > 0;) {
        way[step] = cell;
        const auto leadsHere = [&](Cell tried) {
            return reached[step].has(cell - tried) && _grid.allows(cell - tried, tried);
        };
        // Keeping to one direction for as long as possible is how a person steers.
        if (leadsHere({}) || !leadsHere(move))
            move = *std::find_if(FloorGrid::MOVES.begin(), FloorGrid::MOVES.end(), leadsHere);
        cell = cell - move;
    }
    return way;
}

std::optional<Planner::Way> Planner::wayToWait() const
{
    Way way;
    Cell cell = _grid.start();
    for (std::size_t step = 1; step + UNCERTAIN_STEPS <= _viable.size(); ++step) {
        const auto* move = std::find_if(FloorGrid::MOVES.begin(), FloorGrid::MOVES.end(), [&](Cell tried) {
            return _grid.allows(cell, tried) && _viable[step].has(cell + tried);
        });
        // Only the first step can fail. A viable cell has a viable successor by construction, but
        // the start was never tested.
        if (move == FloorGrid::MOVES.end())
            return std::nullopt;
        cell = cell + *move;
        way.push_back(cell);
    }
    return way;
}

} // namespace vt::test
