#pragma once

#include "platform/base/Geometry.h"

namespace vt::bake {

/// An arm or a leg in a pose. It is drawn in one piece, hanging straight down, and bent along a curve through its
/// three joints, so no joint can open.
struct Limb {
    Point root;
    Point middle;
    Point end;

    /// Where the root is in the drawing, and how far below it the end.
    Point drawnRoot;
    double drawnLength = 1;

    /// Where a point of the drawing goes. The limb keeps its thickness however it is foreshortened.
    Point bend(Point drawn) const;

    /// How far the lower half has turned from hanging, clockwise in radians.
    double endAngle() const;
};

} // namespace vt::bake
