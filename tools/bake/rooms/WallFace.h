#pragma once

#include "bake/rooms/Studio.h"
#include "bake/rooms/WallLayout.h"

namespace vt::bake {

/// The flat picture of one face of a wall: its panels, its shade and, on a tall wall, what hangs there.
Swatch composeFace(Studio& studio, const WallLayout::Edge& edge, double height);

} // namespace vt::bake
