#include "bake/cast/Limb.h"

#include <algorithm>
#include <cmath>

namespace vt::bake {

namespace {

/// The share of each half of the limb that the curve of the elbow or knee takes up.
constexpr double JOINT_ROUNDNESS = 0.42;

Point headingOf(Point vector)
{
    const double length = vector.length();
    return length > 0 ? vector * (1 / length) : Point{0, 1};
}

} // namespace

Point Limb::bend(Point drawn) const
{
    const Point local = drawn - drawnRoot;
    const double along = std::clamp(local.y, 0.0, drawnLength);
    const Point upper = middle - root;
    const Point lower = end - middle;

    // From -1 at the root to 1 at the end, and from 0 to 1 through the joint's curve.
    const double position = 2 * along / drawnLength - 1;
    const double turn = std::clamp((position / JOINT_ROUNDNESS + 1) / 2, 0.0, 1.0);
    const Point centre = turn > 0 && turn < 1
                             ? middle + (lower * (turn * turn) - upper * ((1 - turn) * (1 - turn))) * JOINT_ROUNDNESS
                             : middle + (position < 0 ? upper : lower) * position;
    const Point heading = headingOf(headingOf(upper) * (1 - turn) + headingOf(lower) * turn);
    return centre + heading * (local.y - along) + Point{heading.y, -heading.x} * local.x;
}

double Limb::endAngle() const
{
    const Point heading = headingOf(end - middle);
    return std::atan2(-heading.x, heading.y);
}

} // namespace vt::bake
