/*
 * Gives venue scripts their shared reactions, turning indices into a prop and a held item before
 * the venue's own interact decides.
 */
#include "stages/VenueLogic.h"

namespace vt {

namespace {

constexpr double FADE_AWAY_SECONDS = 1;

} // namespace

void VenueLogic::handleInteraction(int propIndex, int pickupIndex)
{
    interact(propAt(propIndex), pickupAt(pickupIndex));
}

void VenueLogic::respondIn(double seconds, std::string_view response, const Pickup* pickup)
{
    // The text is copied because the view may not outlive the wait. The pickup stays a bare
    // pointer and must still exist when the call fires.
    _loose.delayedCall(seconds, [this, id = std::string(response), pickup] { _mediator->showResponse(id, pickup); });
}

void VenueLogic::refreshBoundsIn(double seconds)
{
    _loose.delayedCall(seconds, [this] { refreshBounds(); });
}

void VenueLogic::fadeAway(Prop& prop)
{
    _loose.tween(prop, FADE_AWAY_SECONDS).to(Node::AUTO_ALPHA, 0);
}

void VenueLogic::clearAway(Prop& hazard)
{
    fadeAway(hazard);
    // Unblocking comes before the refresh, so that the new bounds leave the hazard out although it
    // is still fading.
    hazard.unblock();
    refreshBounds();
    _mediator->destroyHeldPickup();
}

void VenueLogic::answerSpill(Prop& spill, const Pickup* held)
{
    answer(held)
        .to("PickupMop", [&] { deliverMop(spill); })
        .toOtherItems("spill_bad_pickup")
        .toEmptyHand("spill_no_pickup");
}

} // namespace vt
