#include "game/actors/ProjectileProp.h"

#include "game/level/Projection.h"
#include "platform/tween/TweenScope.h"

namespace vt {

namespace {

/// Further from the floor plan than any screen shows, in level units, and short of the poles of the projection, past
/// which a shot at the viewer would come back huge and from above.
constexpr double FLIGHT_MARGIN = 1000;

} // namespace

void ProjectileProp::launch(Point speed)
{
    killTweensOf(*this);
    setAlpha(1);
    setVisible(true);
    _speed = speed;
}

void ProjectileProp::vanish()
{
    setAlpha(0);
    setVisible(false);
    setX(PARKING_X);
}

void ProjectileProp::project(const Projection& projection)
{
    if (projection.floorPlan().inflated(FLIGHT_MARGIN).contains(anchor()))
        Prop::project(projection);
    else
        vanish();
}

} // namespace vt
