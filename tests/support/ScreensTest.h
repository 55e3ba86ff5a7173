#pragma once

#include "support/ApplicationTest.h"
#include "support/Player.h"

namespace vt::test {

/// A fixture that starts the whole application, screens and all, and has a player at hand.
class ScreensTest : public ApplicationTest {
protected:
    /// Starts a run, which stands at the title screen.
    void open(Launch options = {});

    /// From the title screen, as a guest, past the intro.
    void goToLevelSelect();
    /// From level select, by the first card and past the venue's introduction, until the game screen is asked for.
    void chooseFirstStage();
    /// Both of those, and on until the stage is being played.
    void goIntoFirstStage();

    Player player{host, [this] { tick(); }};
};

} // namespace vt::test
