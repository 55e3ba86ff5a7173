#pragma once

#include "bake/rooms/Studio.h"

namespace vt::bake {

/// Paints one floor element in its linkage's style. What hangs on a wall is left to the wall's face.
void paintFloor(Studio& studio, const FloorData& floor);

} // namespace vt::bake
