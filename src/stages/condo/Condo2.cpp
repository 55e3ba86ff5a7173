/*
 * Makes the same two kinds of hit drop their pickups, here until Anselm's flags are set.
 */
#include "stages/condo/Condo2.h"

namespace vt {

void Condo2::handleProjectileCollision(PatrollingProp& patrol, ProjectileProp& projectile)
{
    shakeLoose(
        patrol, projectile,
        {{UNDERWEAR, _shotAnselm, "PickupExtinguisher"}, {MARBLE_TRAP, _trippedAnselm, "PickupEmptyUnderwearGun"}});
    // Sets those flags, so called first it would suppress the drops.
    WiredCondoLogic::handleProjectileCollision(patrol, projectile);
}

} // namespace vt
