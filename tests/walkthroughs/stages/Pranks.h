#pragma once

#include "walkthroughs/autopilot/Autopilot.h"

// The moves of the condo's prank war.

namespace vt::test {

/// The middle of the stage's firing area of that number, counted in level order.
Point firingSpot(const Autopilot& orla, int area = 0);

/// Pours the marbles that she holds.
void pourAt(Autopilot& orla, Point spot);

/// With the loaded gun: waits at the spot until the brother is about to cross a line of fire, and knocks him over.
void shootFrom(Autopilot& orla, Point spot, std::string_view brother);

} // namespace vt::test
