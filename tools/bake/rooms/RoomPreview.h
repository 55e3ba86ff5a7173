#pragma once

#include "bake/common/Canvas.h"
#include "bake/common/Task.h"
#include "game/level/LevelData.h"

namespace vt::bake {

/// A stage as it starts, at density 1: its background under the row houses, with the heroine, the pickups and the
/// props where the game puts them.
Canvas previewRoom(Task& task, const LevelData& level, const Canvas& background, const Canvas& rowHouses);

} // namespace vt::bake
