#pragma once

#include "bake/rooms/Studio.h"
#include "bake/rooms/WallLayout.h"

namespace vt::bake {

/// Paints what stands on the low walls, from back to front: foliage, crockery, boxes, and posts with their ropes.
void paintOrnaments(Studio& studio, const WallLayout& layout);

} // namespace vt::bake
