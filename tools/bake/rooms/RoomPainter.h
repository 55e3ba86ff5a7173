#pragma once

#include "bake/rooms/Easel.h"
#include "bake/rooms/RoomStyle.h"

namespace vt::bake {

/// Paints a level in its venue's style. Throws DataError for a wall kind or a floor linkage that the venue lacks.
Easel paintRoom(Task& task, const LevelData& level);

} // namespace vt::bake
