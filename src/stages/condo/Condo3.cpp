/*
 * Adds a drop for a tripwire hit, and lets her set that wire at either of two boxes. The wire
 * becomes a standing projectile, whose hit comes back through the collision handler.
 */
#include "stages/condo/Condo3.h"

namespace vt {

void Condo3::handleProjectileCollision(PatrollingProp& patrol, ProjectileProp& projectile)
{
    // The tripwire's flag is shared by both brothers, so the mop falls once, whoever walks into
    // the wire first.
    shakeLoose(patrol, projectile,
               {{UNDERWEAR, _shotAnselm, "PickupMarbles"},
                {MARBLE_TRAP, _trippedAnselm, "PickupExtinguisher"},
                {TRIPWIRE, _wiredSomeone, "PickupMop"}});
    WiredCondoLogic::handleProjectileCollision(patrol, projectile);
}

void Condo3::interact(Prop& prop, const Pickup* held)
{
    WiredCondoLogic::interact(prop, held);
    if (prop.linkage() == "PropCardboardBox")
        answer(held).to("PickupTripwire", [&] { stretchWire(prop); });
}

void Condo3::stretchWire(const Prop& box)
{
    // An id other than "box_left" selects the right-hand wire.
    setTrap(propWithId<ProjectileProp>(box.interactionId() == "box_left" ? "tripwire_left" : "tripwire_right"));
    _mediator->clearHelp();
    _mediator->destroyHeldPickup();
    disableBoxes();
}

void Condo3::disableBoxes()
{
    for (const std::string_view id : {"box_left", "box_right"}) {
        for (Prop* box : getPropListByInteractionId(id))
            box->removeTrigger();
    }
}

} // namespace vt
