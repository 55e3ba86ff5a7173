#pragma once

#include "platform/base/Geometry.h"

namespace vt {

/// The arithmetic of the virtual joystick. Offsets are the finger's, in pixels from where it came down.
struct Joystick {
    double radius;

    /// The ring is mapped onto the unit square, so that a full diagonal is as fast as two arrow keys.
    Point vectorAt(Point offset) const;

    /// Where the spot that shows the direction stands, from the centre of the ring.
    Point spotAt(Point offset) const;
};

} // namespace vt
