/*
 * Makes a hit by underwear or marbles drop a pickup until the matching Corbin flag is set.
 */
#include "stages/condo/Condo1.h"

namespace vt {

void Condo1::handleProjectileCollision(PatrollingProp& patrol, ProjectileProp& projectile)
{
    shakeLoose(
        patrol, projectile,
        {{UNDERWEAR, _shotCorbin, "PickupExtinguisher"}, {MARBLE_TRAP, _trippedCorbin, "PickupEmptyUnderwearGun"}});
    // Must come last: it sets the flags that the drops above read.
    CondoLogic::handleProjectileCollision(patrol, projectile);
}

} // namespace vt
