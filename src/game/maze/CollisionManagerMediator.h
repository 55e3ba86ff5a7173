#pragma once

#include "game/VTGameBaseMediator.h"

namespace vt {

/// Keeps the heroine's position and her last move in the game's model, where the scripts read them.
class CollisionManagerMediator : public VTGameBaseMediator {
public:
    static constexpr std::string_view MEDIATOR_NAME = "CollisionManagerMediator";

    CollisionManagerMediator()
        : VTGameBaseMediator(MEDIATOR_NAME)
    {
    }

    Point playerPosition() const { return gameModel().playerPosition; }
    void setPlayerPosition(Point position) { gameModel().playerPosition = position; }
    void setPlayerVec(Point move) { gameModel().playerVec = move; }
};

} // namespace vt
