#pragma once

#include "game/VTGameBaseMediator.h"
#include "game/maze/VTGameMaze.h"

namespace vt {

/// Has the maze redraw the props' blocking rectangles when a script has changed them.
class VTGameMazeMediator : public VTGameBaseMediator {
public:
    static constexpr std::string_view MEDIATOR_NAME = "VTGameMazeMediator";

    explicit VTGameMazeMediator(VTGameMaze& maze)
        : VTGameBaseMediator(MEDIATOR_NAME, &maze)
    {
        on(GameNotifications::REFRESH_DYNAMIC_BOUNDS,
           [&maze](const PropList& props) { maze.refreshDynamicBounds(props); });
    }
};

} // namespace vt
