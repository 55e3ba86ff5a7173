#pragma once

#include "bake/cast/Contour.h"

#include <string>
#include <vector>

namespace vt::bake {

/// What the inker adds to a flat shape; chosen by the element's class.
enum class Finish {
    Flat,
    Outlined, ///< a thin line in a darker hue
    Rounded,  ///< the line, a shade and a highlight
};

struct Paint {
    std::string fill = "none";
    std::string stroke = "none";
    double strokeWidth = 1;
    double opacity = 1;
};

/// One element of a figure, in pixels from the point between its feet.
struct Piece {
    /// The bone that moves it, if it has its own, and the joint on which that bone turns.
    std::string bone;
    Point joint;

    /// Set on a switch, which shows the one child that lists the pose's choice of this name among its cases.
    std::string choice;
    std::vector<std::string> cases;

    /// Empty for a group. A piece that has both a shape and children shows them only inside the shape.
    Contour shape;
    Paint paint;
    Finish finish = Finish::Flat;

    std::vector<Piece> children;
};

} // namespace vt::bake
