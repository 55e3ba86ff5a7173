/*
 * Covers the game with a picture of the venue and a loading indicator, and fades in and out over
 * it. showVenue redraws the picture and resets the progress, so one splash can serve several
 * venues. A finished fade-out takes the splash off its parent, and fadeIn does not put it back, so
 * the owner has to add it again.
 */
#include "screens/views/GameSplash.h"

#include "controls/style/Art.h"
#include "controls/style/Layout.h"
#include "controls/widgets/GameLevelLoader.h"
#include "platform/base/Numbers.h"

namespace vt {

namespace {

constexpr double SPLASH_FADE_IN_TIME = 0.3;
constexpr double SPLASH_FADE_OUT_DELAY = 0.1;
constexpr double SPLASH_FADE_OUT_TIME = 0.5;

} // namespace

void GameSplash::buildInterface()
{
    VTUI::buildInterface();
    _gameLoader = addChild(make<GameLevelLoader>());
    Layout::centreAcross(*_gameLoader, stageWidth());
    Layout::centreDown(*_gameLoader, stageHeight());
}

void GameSplash::showVenue(std::string_view exterior)
{
    const double width = stageWidth();
    const double height = stageHeight();
    const BitmapPtr art = Art::bitmap(exterior);
    // A picture larger than the stage gets a negative offset: 1000 wide on a stage of 800 starts
    // at -100, which crops 100 on each side.
    const double left = halve(width - art->width());
    const double top = halve(height - art->height());
    graphics().clear();
    graphics().drawRect({0, 0, width, height}, Fill::picture(art, {left, top}));
    setProgress(0);
}

void GameSplash::setProgress(double fraction)
{
    _gameLoader->setPercent(fraction);
}

void GameSplash::fadeIn()
{
    takePresses(true);
    // A fade-out still running must go along with its completion, which would otherwise remove the
    // splash during the new fade-in.
    _tweens.release();
    _tweens.tween(*this, SPLASH_FADE_IN_TIME).to(ALPHA, 1);
}

void GameSplash::fadeOut()
{
    // Play has begun under it, so a press meant for the game goes through while the picture fades.
    takePresses(false);
    _tweens.release();
    // The splash leaves its parent 0.6 seconds after the call, the delay of 0.1 plus the fade of
    // 0.5.
    _tweens.tween(*this, SPLASH_FADE_OUT_TIME).to(ALPHA, 0).delay(SPLASH_FADE_OUT_DELAY).onComplete([this] {
        removeFromParent();
    });
}

void GameSplash::takePresses(bool isCovering)
{
    setPointerEnabled(isCovering);
    setPointerChildren(isCovering);
}

} // namespace vt
