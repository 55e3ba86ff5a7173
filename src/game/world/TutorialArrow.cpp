/*
 * Hangs a pointer image on a target and swings it there with an endless-looking tween, until it is
 * released or pointed elsewhere.
 */
#include "game/world/TutorialArrow.h"

namespace vt {

namespace {

constexpr double SWING_LENGTH = 20;
constexpr double SWING_SECONDS = 0.5;
// At half a second each, these last nearly 14 hours.
constexpr int SWING_REPEATS = 99999;

} // namespace

void TutorialArrow::buildInterface()
{
    addImage(getHUDTexture("Pointer"));
}

void TutorialArrow::pointAt(VTGameUI& target, const TutorialStepModel& step)
{
    // Ends the old swing and leaves the old target first.
    release();
    target.addChild(shared(*this));
    setScaleX(step.arrowX < 0 ? -1 : 1);
    setPosition(Point{step.arrowX, step.arrowY} * density());

    const double swing = SWING_LENGTH * density();
    _tweens.tween(*this, SWING_SECONDS)
        .by(X, swing * scaleX())
        .by(Y, -swing)
        .ease(Ease::expoInOut)
        .repeat(SWING_REPEATS)
        .yoyo();
}

void TutorialArrow::release()
{
    _tweens.release();
    VTGameUI::release();
}

} // namespace vt
