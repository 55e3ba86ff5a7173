/*
 * Tracks the held pickup as an index into the layer's list, while the pickup itself stays in that
 * list and in the layer, only hidden. Everything that enters the hand goes through hold(), and
 * putDown() is the way back into view.
 */
#include "game/world/Hand.h"

#include "game/assets/GameSFX.h"
#include "game/world/VTGameWorldMediator.h"

#include <algorithm>

namespace vt {

Hand::Hand(ActorLayer& actors, VTGameWorldMediator& mediator)
    : _actors(actors)
    , _mediator(mediator)
{
}

Pickup* Hand::heldPickup() const
{
    return _heldIndex == EMPTY ? nullptr : _actors.pickups().at(_heldIndex).get();
}

void Hand::pickUp(int index)
{
    Pickup& taken = *_actors.pickups().at(index);
    if (Pickup* held = heldPickup()) {
        // The held pickup takes over the place and then the drawing depth of the taken one. This
        // has to come before hold(), which overwrites the index.
        putDown(taken.anchor(), taken.anchor3D());
        _actors.setChildIndex(*held, _actors.getChildIndex(taken));
        _mediator.playSound(GameSFX::SWAP_SOUND);
    } else {
        _mediator.playSound(GameSFX::PICK_UP_SOUND);
    }
    // A pickup that was dropped earlier is still a mover.
    _actors.removeMover(taken);
    hold(index);
}

void Hand::receiveItem(std::string_view linkage)
{
    const PickupList& pickups = _actors.pickups();
    const auto first =
        std::find_if(pickups.begin(), pickups.end(), [&](const auto& pickup) { return pickup->linkage() == linkage; });
    // An unknown linkage leaves the hand as it was. With several matches the first in the list is
    // taken.
    if (first != pickups.end())
        hold(static_cast<int>(first - pickups.begin()));
}

void Hand::dropCurrentPickup(Point anchor, Point screenAnchor)
{
    if (Pickup* held = heldPickup()) {
        putDown(anchor, screenAnchor);
        // As a mover it is projected and sorted again in the frame's pass.
        _actors.addMover(*held);
    }
}

void Hand::destroyHeldPickup()
{
    _mediator.playSound(GameSFX::USE_PICKUP_SOUND);
    // The pickup stays hidden in the layer's list, so the indices of the others remain valid.
    empty();
}

void Hand::setAsideHeldPickup(std::string_view sound)
{
    const Pickup* held = heldPickup();
    if (!held)
        return;
    // putDown() makes it visible again, so it is moved to PARKING_X, at its old height.
    putDown({Prop::PARKING_X, held->anchor().y}, {Prop::PARKING_X, held->anchor3D().y});
    if (!sound.empty())
        _mediator.playSound(sound);
}

void Hand::hold(int index)
{
    // The index is set first because heldPickup() reads it.
    _heldIndex = index;
    heldPickup()->setVisible(false);
    _mediator.pickUpItem(heldPickup()->linkage());
}

// The hand must not be empty; the callers check that.
void Hand::putDown(Point anchor, Point screenAnchor)
{
    Pickup& held = *heldPickup();
    held.moveAnchor(anchor);
    held.setAnchor3D(screenAnchor);
    held.setVisible(true);
    empty();
}

} // namespace vt
