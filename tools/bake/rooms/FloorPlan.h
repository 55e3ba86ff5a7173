#pragma once

#include "bake/common/Canvas.h"
#include "game/level/LevelData.h"

namespace vt::bake {

/// A stage from above, one pixel to a unit, for its designer: walls, blockers, trigger areas, routes with their catch
/// radius, pickups, start and finish on a numbered grid.
Canvas drawFloorPlan(const LevelData& level);

} // namespace vt::bake
