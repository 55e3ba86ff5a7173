#pragma once

#include "platform/base/Geometry.h"

#include <string_view>

namespace vt::bake {

/// How a figure's own directions appear in one of its views, which lets one motion serve all three.
struct Viewpoint {
    std::string_view name;
    Point forward;
    Point right;

    /// How much of a bow forwards, and of a lean to the figure's left, shows as a clockwise turn.
    double pitch = 0;
    double roll = 0;
};

/// The side view is turned a little towards the player, and all are seen from slightly above.
inline constexpr Viewpoint SIDE_VIEW{"side", {1, 0}, {-0.22, 0.04}, 1, 0};
inline constexpr Viewpoint FRONT_VIEW{"front", {0, 0.22}, {-1, 0}, 0, 1};
inline constexpr Viewpoint BACK_VIEW{"back", {0, -0.22}, {1, 0}, 0, -1};

} // namespace vt::bake
