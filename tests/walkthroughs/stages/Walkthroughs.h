#pragma once

#include "walkthroughs/autopilot/Autopilot.h"

// How each stage is won, in a player's words.

namespace vt::test {

/// Does all that opens the way to the finish, and leaves the last walk to the caller.
using Walkthrough = void (*)(Autopilot& orla);

// The tea shop

// The bar

// The courthouse

// The condo

struct StageWalkthrough {
    int index;
    const char* name;
    Walkthrough play;
};

inline const std::vector<StageWalkthrough> WALKTHROUGHS{
    // The tea shop

    // The bar

    // The courthouse

    // The condo
};

} // namespace vt::test
