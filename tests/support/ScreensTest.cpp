/*
 * Drives the screens by pressing buttons by name and waiting for the view that follows, so each
 * step relies on the one before having left its screen showing.
 */
#include "support/ScreensTest.h"

namespace vt::test {

void ScreensTest::open(Launch options)
{
    options.withScreens = true;
    start(options);
}

void ScreensTest::goToLevelSelect()
{
    player.press("Play as a guest");
    player.press("Skip");
    player.waitForScreen("SelectLevelView");
}

void ScreensTest::chooseFirstStage()
{
    player.press("Play");
    player.waitForScreen("GameInfoView");
    player.press("Play");
}

void ScreensTest::goIntoFirstStage()
{
    goToLevelSelect();
    chooseFirstStage();
    player.waitForPlay();
}

} // namespace vt::test
