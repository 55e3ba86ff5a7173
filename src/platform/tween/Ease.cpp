/*
 * Builds the easing curves from a few ease-in shapes. backwards mirrors a shape into its ease-out,
 * and inThenOut joins both at half size into an in-and-out curve.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace vt::Ease {

namespace {

constexpr double BACK_OVERSHOOT = 1.70158;

/// Each half of an in-and-out curve runs at double speed, and needs this much more to overshoot as far.
constexpr double BACK_IN_OUT_OVERSHOOT = BACK_OVERSHOOT * 1.525;

double expoIn(double time)
{
    // The power alone would give about 0.001 at time 0, so the start is set to 0 outright.
    return time <= 0 ? 0 : std::exp2(10 * (time - 1));
}

double overshootIn(double time, double overshoot)
{
    // Dips below zero first: at time 0.5 with overshoot 1.70158 it gives about -0.088.
    return time * time * ((overshoot + 1) * time - overshoot);
}

double backwards(Easing easeIn, double time)
{
    return 1 - easeIn(1 - time);
}

double inThenOut(Easing easeIn, double time)
{
    // With quadIn at 0.75, the second half is at 0.5, backwards gives 0.75, and the result is
    // 0.875.
    return time < 0.5 ? easeIn(2 * time) / 2 : (1 + backwards(easeIn, 2 * time - 1)) / 2;
}

} // namespace

double linear(double time)
{
    return time;
}

double quadIn(double time)
{
    return time * time;
}

double quadOut(double time)
{
    return backwards(quadIn, time);
}

double quadInOut(double time)
{
    return inThenOut(quadIn, time);
}

double expoOut(double time)
{
    return backwards(expoIn, time);
}

double expoInOut(double time)
{
    return inThenOut(expoIn, time);
}

double backIn(double time)
{
    return overshootIn(time, BACK_OVERSHOOT);
}

double backOut(double time)
{
    return backwards(backIn, time);
}

double backInOut(double time)
{
    return inThenOut([](double half) { return overshootIn(half, BACK_IN_OUT_OVERSHOOT); }, time);
}

} // namespace vt::Ease
