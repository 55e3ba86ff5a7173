#pragma once

#include "walkthroughs/autopilot/Autopilot.h"

// The moves of the courthouse, where people are nudged from square to square.

namespace vt::test {

/// The bystander who starts on that square of the stage's grid.
const Prop& bystanderFrom(const Autopilot& orla, int column, int row);

/// Goes to the side of him that he is to leave, nudges him one square the other way and waits while he walks.
void nudge(Autopilot& orla, const Prop& bystander, Cell towards);

/// Has the judge bang his gavel, and waits until everybody is back on their own square.
void callToOrder(Autopilot& orla);

} // namespace vt::test
