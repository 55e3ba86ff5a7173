#pragma once

#include "game/GameConstants.h"
#include "game/PlayState.h"
#include "game/level/GameData.h"

namespace vt {

/// The state that the parts of the game module share, for as long as the module lives.
struct GameModel {
    /// The scene's size in pixels.
    double appW = GameConstants::STANDALONE_W;
    double appH = GameConstants::STANDALONE_H;
    bool isStandalone = false;
    GameData gameData;

    PlayState play;
    /// Whole seconds, penalties included, as the frame loop last published them.
    int elapsedTime = 0;

    /// The heroine's feet, in level units.
    Point playerPosition;
    /// The last move that she tried to make. Until then she faces the viewer.
    Point playerVec{0, 1};
};

} // namespace vt
