#pragma once

#include "game/level/LevelData.h"

namespace vt {

/// The sprite sheets of a level's people, each once, in level order.
std::vector<std::string> sheetsNeededBy(const LevelData& level);

/// Throws DataError for a script, a sheet or a prop's picture that the level names and the game lacks. This is found
/// out before anything is built, so that the host is not told that a stage is ready which then fails.
void checkLevelNeeds(const LevelData& level);

} // namespace vt
