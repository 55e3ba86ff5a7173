/*
 * Puts an animated figure inside a stage prop. The sign of the horizontal scale is its facing, so
 * the directed flips can be repeated without effect.
 */
#include "game/actors/AnimatedProp.h"

#include <cmath>

namespace vt {

void AnimatedProp::buildInterface()
{
    _character = make<Character>(linkage(), data().kind.animations);
    addChild(_character);
    _character->play(data().action);
}

void AnimatedProp::release()
{
    _character->release();
    Prop::release();
}

void AnimatedProp::flipNegative()
{
    setScaleX(-std::abs(scaleX()));
}

void AnimatedProp::flipPositive()
{
    setScaleX(std::abs(scaleX()));
}

} // namespace vt
