/*
 * Keeps a prop's anchor on the floor plan and turns it into a position and a size on screen. Moves
 * go through the two coordinate setters, which drop fractions and note the step taken; project()
 * then reads the anchor, so a move shows at the next projection.
 */
#include "game/actors/Prop.h"

#include "game/level/Projection.h"
#include "platform/base/Numbers.h"

#include <cmath>

namespace vt {

const Property<Prop> Prop::ANCHOR_X{"anchorX", [](const Prop& prop) { return prop.anchor().x; },
                                    [](Prop& prop, double x) { prop.setAnchorX(x); }};
const Property<Prop> Prop::ANCHOR_Y{"anchorY", [](const Prop& prop) { return prop.anchor().y; },
                                    [](Prop& prop, double y) { prop.setAnchorY(y); }};

Prop::Prop(PropData data)
    : _data(std::move(data))
    , _anchor(_data.anchor)
{
}

void Prop::buildInterface()
{
    // Drawn by the prop itself rather than by a child, since a stage has dozens of props.
    const Texture texture = getPropTexture(linkage());
    showPicture(texture, standingTopLeft(texture, _data.imageOffset));
}

int Prop::anchorX() const
{
    return truncate(_anchor.x);
}

int Prop::anchorY() const
{
    return truncate(_anchor.y);
}

void Prop::setAnchorX(double x)
{
    // From 10, an assignment of 12.7 gives a step of 2 and an anchor of 12. Assigning 10.4 gives
    // no step, and the 0.4 is not saved up for later.
    _lastStep.x = truncate(x) - _anchor.x;
    _anchor.x += _lastStep.x;
}

void Prop::setAnchorY(double y)
{
    _lastStep.y = truncate(y) - _anchor.y;
    _anchor.y += _lastStep.y;
}

void Prop::moveAnchor(Point anchor)
{
    setAnchorX(anchor.x);
    setAnchorY(anchor.y);
}

void Prop::project(const Projection& projection)
{
    const double scale = projection.actorScaleAt(_anchor.y);
    setPosition(projection.position2Dto3D(_anchor));
    // The sign holds the facing: at scale 0.8, a scaleX of -1 becomes -0.8.
    setScaleX(std::copysign(scale, scaleX()));
    setScaleY(scale);
}

void Prop::unblock(bool removeTrigger)
{
    _data.kind.blockingRect.reset();
    if (removeTrigger)
        this->removeTrigger();
}

int Prop::originalGridX() const
{
    return truncate(_data.gridPosition.x);
}

int Prop::originalGridY() const
{
    return truncate(_data.gridPosition.y);
}

void Prop::moveGridPosition(int dx, int dy)
{
    _gridStepsX += dx;
    _gridStepsY += dy;
}

} // namespace vt
