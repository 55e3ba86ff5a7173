#pragma once

#include "game/GameNotifications.h"
#include "game/world/ActorLayer.h"

namespace vt {

class VTGameWorldMediator;

/// What the heroine carries, and the ways in which a pickup gets into her hand and out of it.
class Hand {
public:
    static constexpr int EMPTY = -1;

    Hand(ActorLayer& actors, VTGameWorldMediator& mediator);

    /// The place of the held pickup in the stage's list, or EMPTY.
    int heldIndex() const { return _heldIndex; }
    /// None for an empty hand.
    Pickup* heldPickup() const;
    void empty() { _heldIndex = EMPTY; }

    /// She picks it up, leaving what she held in its place.
    void pickUp(int index);

    void receiveItem(std::string_view linkage);
    void dropCurrentPickup(Point anchor, Point screenAnchor);
    void destroyHeldPickup();
    void setAsideHeldPickup(std::string_view sound);

private:
    void hold(int index);
    void putDown(Point anchor, Point screenAnchor);

    ActorLayer& _actors;
    VTGameWorldMediator& _mediator;
    int _heldIndex = EMPTY;
};

} // namespace vt
