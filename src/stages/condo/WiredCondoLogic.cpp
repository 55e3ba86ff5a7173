/*
 * Adds two closed passages to the condo, one behind a tripwire and one behind the burning bag. The
 * overrides run the base behaviour first and then deal with their own props, and bounds are
 * refreshed only after the blockages have been lifted.
 */
#include "stages/condo/WiredCondoLogic.h"

namespace vt {

namespace {

constexpr std::string_view SCISSORS = "PickupScissors";
constexpr std::string_view TRIPWIRE_BLOCKAGE = "tripwire_blockage";

} // namespace

void WiredCondoLogic::interact(Prop& prop, const Pickup* held)
{
    CondoLogic::interact(prop, held);
    if (prop.linkage() == "PropEmpty" && prop.interactionId() == TRIPWIRE_BLOCKAGE)
        answer(held).to(SCISSORS, [&] { cutTripwire(prop); });
}

void WiredCondoLogic::handleProximity(const std::string& interactionId, const Pickup* pickup,
                                      std::optional<Point> playerPosition)
{
    CondoLogic::handleProximity(interactionId, pickup, playerPosition);
    if (interactionId == TRIPWIRE_BLOCKAGE) {
        // With an empty hand `pickup` is null, which gives the same response as holding the wrong
        // item.
        const bool canCut = pickup && pickup->linkage() == SCISSORS;
        _mediator->showResponse(canCut ? "approach_tripwire_ready" : "approach_tripwire");
    }
}

void WiredCondoLogic::extinguishPooBag(Prop& bag)
{
    CondoLogic::extinguishPooBag(bag);
    propWithId("poo_blockage1").unblock();
    propWithId("poo_blockage2").unblock();
    refreshBounds();
}

void WiredCondoLogic::cutTripwire(Prop& blockage)
{
    // The wire and its blockage are separate props, and both need handling: the wire fades and
    // loses its trigger, while unblocking the other opens the passage.
    Prop& wire = propWithLinkage(TRIPWIRE);
    fadeAway(wire);
    wire.removeTrigger();
    blockage.unblock();
    refreshBounds();
    _mediator->destroyHeldPickup();
}

} // namespace vt
