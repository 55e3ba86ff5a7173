#pragma once

#include "walkthroughs/autopilot/FloorGrid.h"
#include "walkthroughs/autopilot/PatrolForecast.h"

#include <optional>

namespace vt {
class CollisionMap;
} // namespace vt

namespace vt::test {

/// Finds ways through space and time that no brother crosses, and that do not end where one will corner her.
class Planner {
public:
    /// The cell in which she is after each step.
    using Way = std::vector<Cell>;

    /// She gives each brother this much more room than he needs, so that a person could follow the same way.
    static constexpr double SAFETY_MARGIN = 16;

    Planner(const FloorGrid& grid, const CollisionMap& sight, std::vector<PatrolForecast> threats,
            double horizonSeconds);

    /// The quickest way to one of the goals at which she can then stand for a moment.
    std::optional<Way> wayTo(const CellSet& goals) const;

    /// Standing still for as long as that is safe, and stepping aside when it is not.
    std::optional<Way> wayToWait() const;

private:
    CellSet safeCells(int step) const;
    Way traceBack(const std::vector<CellSet>& reached, Cell goal) const;

    const FloorGrid& _grid;
    const CollisionMap& _sight;
    std::vector<PatrolForecast> _threats;
    /// For each step, the cells from which she can stay free until the horizon.
    std::vector<CellSet> _viable;
};

} // namespace vt::test
