#include "game/actors/Pickup.h"

#include "platform/Runtime.h"

namespace vt {

namespace {

constexpr double BOB_HEIGHT = 4;
constexpr double BOB_SECONDS = 0.8;
constexpr double LONGEST_BOB_DELAY = 0.5;
constexpr int BOB_REPEATS = 9999;

} // namespace

Pickup::Pickup(const PickupData& data)
    : Prop({.linkage = data.linkage, .anchor = data.anchor})
    , _isDistraction(data.isDistraction)
{
}

void Pickup::buildInterface()
{
    _image = addImage(getPickupTexture(linkage()));
    standOnOrigin(*_image);
    _restY = _image->y();
}

void Pickup::release()
{
    _tweens.release();
    Prop::release();
}

void Pickup::setAnchor3D(Point position)
{
    _anchor3D = position;
    setPosition(position);

    _bobbing.kill();
    _image->setY(_restY);
    _bobbing = _tweens.tween(*_image, BOB_SECONDS)
                   .by(Node::Y, -BOB_HEIGHT)
                   .ease(Ease::quadInOut)
                   .repeat(BOB_REPEATS)
                   .yoyo()
                   .delay(Runtime::current().random().between(0, LONGEST_BOB_DELAY));
}

} // namespace vt
