#pragma once

#include "platform/base/Geometry.h"

#include <utility>

namespace vt {

/// The source that steers the heroine, which the world polls once a frame.
class InputManager {
public:
    InputManager() = default;
    InputManager(const InputManager&) = delete;
    InputManager& operator=(const InputManager&) = delete;
    virtual ~InputManager() = default;

    /// Lets go of everything and stops listening.
    virtual void pause() = 0;
    /// Listens; a new source does not yet.
    virtual void unpause() = 0;

    /// Each component from -1 to 1, y towards the viewer.
    Point getMovementVector() const { return _movement; }

    /// True once for each press of the action key, or tap.
    bool takeAction() { return std::exchange(_isActionFresh, false); }

protected:
    Point _movement;
    bool _isActionFresh = false;
};

} // namespace vt
