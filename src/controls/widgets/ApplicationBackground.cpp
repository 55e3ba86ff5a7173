/*
 * Paints a still backdrop and sets two clouds looping over it. Each cloud has an endless timeline
 * of its own, whose handle is kept so that play() and stop() can resume or pause both together.
 * The backdrop is drawn first, and on a phone the clouds are paused as soon as they are built.
 */
#include "controls/widgets/ApplicationBackground.h"

#include "controls/style/Art.h"
#include "core/assets/CommonImages.h"
#include "platform/base/Numbers.h"
#include "platform/display/BitmapEffects.h"

namespace vt {

namespace {

constexpr double VIGNETTE_BLUR = 204;
constexpr int VIGNETTE_PASSES = 3;

/// How long a cloud of full size takes to cross the stage. A smaller one is further off, and slower.
constexpr double CLOUD_TIME = 20;
constexpr double CLOUD_WAIT = 0.1;
constexpr Point NEAR_CLOUD{68, 120};
constexpr Point FAR_CLOUD{816, 109};
constexpr double FAR_CLOUD_SIZE = 0.78;

} // namespace

void ApplicationBackground::buildInterface()
{
    VTView::buildInterface();
    drawBackdrop();
    addCloud(NEAR_CLOUD, 1);
    addCloud(FAR_CLOUD, FAR_CLOUD_SIZE);
    if (isMobile())
        stop();
}

void ApplicationBackground::play()
{
    for (const AnimationHandle& drift : _drifts)
        drift.resume();
}

void ApplicationBackground::stop()
{
    for (const AnimationHandle& drift : _drifts)
        drift.pause();
}

void ApplicationBackground::drawBackdrop()
{
    const Rect screen{0, 0, static_cast<double>(stageWidth()), static_cast<double>(stageHeight())};
    const BitmapPtr art = Art::bitmap(CommonImages::APP_BACKGROUND);
    // Shows the middle of the art: 1200 pixels of it on a stage 1000 wide start 100 in. The same
    // offsets place the rim on the art, so the rim lands on the edges of the screen.
    const int left = halve(art->width() - screen.width);
    const int top = halve(art->height() - screen.height);
    const BitmapPtr rim = innerShadow(stageWidth(), stageHeight(), VIGNETTE_BLUR * appScale(), VIGNETTE_PASSES);

    const Point origin{static_cast<double>(-left), static_cast<double>(-top)};
    graphics().drawRect(screen, Fill::tiled(blendOverlay(*art, *rim, left, top), origin));
}

void ApplicationBackground::addCloud(Point start, double size)
{
    KelpBitmap& cloud = *addChild(Art::picture(CommonImages::CLOUD));
    cloud.setScale(size);
    cloud.setPosition(centreFrame().topLeft() + start * appScale());
    // The drift is slow, and a cloud held to whole pixels would move in visible steps.
    cloud.setPixelSnapping(false);

    const double home = cloud.x();
    const double lapTime = CLOUD_TIME / size;
    // Shares the lap out by distance, so that both legs run at one speed. On a stage 800 wide, a
    // cloud 200 wide at home on 50 with a lap of 20 seconds needs 20 * 250 / 1000 = 5 to come in
    // and 15 to go out.
    const double timeIn = lapTime * (home + cloud.width()) / (stageWidth() + cloud.width());
    const double timeOut = lapTime - timeIn;

    Timeline drift = _tweens.timeline().repeat(-1);
    drift.insert(0, cloud, timeOut).to(X, stageWidth()).ease(Ease::linear).onComplete([&cloud] {
        cloud.setX(-cloud.width());
    });
    // The second leg begins after the cloud has been moved to just outside the left edge. It ends
    // at home, where the next lap starts, so the repeat shows no jump.
    drift.insert(timeOut + CLOUD_WAIT, cloud, timeIn).to(X, home).ease(Ease::linear);
    _drifts.push_back(drift);
}

} // namespace vt
