#pragma once

#include "walkthroughs/autopilot/Autopilot.h"

// How each stage is won, in a player's words.

namespace vt::test {

/// Does all that opens the way to the finish, and leaves the last walk to the caller.
using Walkthrough = void (*)(Autopilot& orla);

// The tea shop
void playTeaShop1(Autopilot& orla);
void playTeaShop2(Autopilot& orla);
void playTeaShop3(Autopilot& orla);

// The bar
void playNightjarBar1(Autopilot& orla);
void playNightjarBar2(Autopilot& orla);
void playNightjarBar3(Autopilot& orla);

// The courthouse
void playCourtroom1(Autopilot& orla);
void playCourtroom2(Autopilot& orla);
void playCourtroom3(Autopilot& orla);

// The condo
void playCondo1(Autopilot& orla);
void playCondo2(Autopilot& orla);
void playCondo3(Autopilot& orla);

struct StageWalkthrough {
    int index;
    const char* name;
    Walkthrough play;
};

inline const std::vector<StageWalkthrough> WALKTHROUGHS{
    // The tea shop
    {0, "TeaShop1", playTeaShop1},
    {1, "TeaShop2", playTeaShop2},
    {2, "TeaShop3", playTeaShop3},

    // The bar
    {3, "NightjarBar1", playNightjarBar1},
    {4, "NightjarBar2", playNightjarBar2},
    {5, "NightjarBar3", playNightjarBar3},

    // The courthouse
    {6, "Courtroom1", playCourtroom1},
    {7, "Courtroom2", playCourtroom2},
    {8, "Courtroom3", playCourtroom3},

    // The condo
    {9, "Condo1", playCondo1},
    {10, "Condo2", playCondo2},
    {11, "Condo3", playCondo3},
};

} // namespace vt::test
