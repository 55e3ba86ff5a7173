#pragma once

#include "platform/base/Geometry.h"

#include <variant>

namespace vt {

enum class Key { Space = 32, Left = 37, Up = 38, Right = 39, Down = 40 };

/// A key went down (again, for a repeat) or up.
struct KeyInput {
    Key key;
    bool isDown;
};

/// The mouse or a finger, in stage coordinates. A finger hovers nowhere: it arrives with Down and leaves with Up.
struct PointerInput {
    enum class Phase { Down, Move, Up, Leave };

    Phase phase;
    Point position;
    bool isTouch = false;
};

using Input = std::variant<KeyInput, PointerInput>;

} // namespace vt
