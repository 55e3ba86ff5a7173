#include "controls/widgets/Distractor.h"

#include "controls/style/Art.h"
#include "core/assets/Help.h"

namespace vt {

namespace {

constexpr int BUSY_DOT_COUNT = 4;
constexpr double BUSY_DOT_PITCH = 25;
constexpr double BUSY_STEP = 0.1;
constexpr double BUSY_FADE_TIME = 0.3;

} // namespace

void Distractor::buildInterface()
{
    VTUI::buildInterface();
    Timeline loop = _tweens.timeline().repeat(-1).repeatDelay(BUSY_STEP);
    for (int index = 0; index < BUSY_DOT_COUNT; ++index) {
        KelpBitmap& dot = *addChild(Art::picture(Help::CURRENT_PAGE));
        dot.setX(scaled(BUSY_DOT_PITCH * index));

        // Both ends of each fade are fixed here, because hide() may change a dot before its fade has first begun.
        loop.insert(BUSY_STEP * index, dot, BUSY_FADE_TIME).from(AUTO_ALPHA, 0);
        loop.insert(BUSY_STEP * (BUSY_DOT_COUNT + index), dot, BUSY_FADE_TIME).from(AUTO_ALPHA, 1);
        dot.setAutoAlpha(0);
    }
    _loop = loop;
}

void Distractor::hide()
{
    _loop.pause();
    for (const NodePtr& dot : children())
        dot->setAutoAlpha(0);
}

} // namespace vt
