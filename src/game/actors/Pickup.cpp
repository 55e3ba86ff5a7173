/*
 * Bobs an item by tweening an offset of its picture, so the position given to it stays still
 * meanwhile. The tween writes through BOB into setBob(), which redraws the picture at its resting
 * corner plus that offset.
 */
#include "game/actors/Pickup.h"

#include "platform/Runtime.h"

namespace vt {

namespace {

constexpr double BOB_HEIGHT = 4;
constexpr double BOB_SECONDS = 0.8;
constexpr double LONGEST_BOB_DELAY = 0.5;
constexpr int BOB_REPEATS = 9999;

} // namespace

const Property<Pickup> Pickup::BOB{"bob", [](const Pickup& pickup) { return pickup._bob; },
                                   [](Pickup& pickup, double bob) { pickup.setBob(bob); }};

Pickup::Pickup(const PickupData& data)
    : Prop({.linkage = data.linkage, .anchor = data.anchor})
    , _isDistraction(data.isDistraction)
{
}

void Pickup::buildInterface()
{
    _texture = getPickupTexture(linkage());
    _restingTopLeft = standingTopLeft(_texture);
    setBob(0);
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

    // An earlier bob would go on writing offsets beside the new one. The new one is relative, so
    // it sets out from 0 and swings between 0 and -4.
    _bobbing.kill();
    setBob(0);
    _bobbing = _tweens.tween(*this, BOB_SECONDS)
                   .by(BOB, -BOB_HEIGHT)
                   .ease(Ease::quadInOut)
                   .repeat(BOB_REPEATS)
                   .yoyo()
                   .delay(Runtime::current().random().between(0, LONGEST_BOB_DELAY));
}

void Pickup::setBob(double bob)
{
    _bob = bob;
    showPicture(_texture, _restingTopLeft + Point{0, bob});
}

} // namespace vt
