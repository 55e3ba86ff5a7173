/*
 * Turns a finger's offset into a movement vector and into the place of the direction spot. Both
 * scale with the radius, which must be above zero.
 */
#include "game/input/Joystick.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vt {

namespace {

constexpr double SPOT_REACH = 1 / 1.5;

} // namespace

Point Joystick::vectorAt(Point offset) const
{
    // A length of zero would make the division below 0 / 0.
    if (offset == Point{})
        return {};

    // The larger component of the ring's point in the finger's direction. For radius 60 and offset
    // (30, 40) it is 60 * 40 / 50 = 48, which gives (0.625, 0.833).
    const double reach = radius * std::max(std::abs(offset.x), std::abs(offset.y)) / offset.length();
    const double corner = radius / std::numbers::sqrt2;
    const auto major = [&](double distance) { return std::clamp(distance / reach, -1.0, 1.0); };
    // Outside the ring the smaller component is capped at the ring's diagonal, so a distant finger
    // reaches 1 on both axes only along a diagonal.
    const auto minor = [&](double distance) { return major(std::clamp(distance, -corner, corner)); };
    if (std::abs(offset.y) > std::abs(offset.x))
        return {minor(offset.x), major(offset.y)};
    return {major(offset.x), minor(offset.y)};
}

Point Joystick::spotAt(Point offset) const
{
    const Point vector = vectorAt(offset);
    // The signs agree on each axis, so both products are at least zero and the angle stays within
    // a quarter turn; the direction comes from the vector's signs. For radius 60, full right gives
    // (40, 0) and a full diagonal (28.3, 28.3).
    const double angle = std::atan2(offset.y * vector.y, offset.x * vector.x);
    return Point{vector.x * std::cos(angle), vector.y * std::sin(angle)} * (radius * SPOT_REACH);
}

} // namespace vt
