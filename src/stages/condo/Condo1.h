#pragma once

#include "stages/condo/CondoLogic.h"

namespace vt {

/// The condo's first stage: the marbles part Corbin from the gun, and the gun parts him from the extinguisher.
class Condo1 : public CondoLogic {
public:
    using CondoLogic::CondoLogic;

    void handleProjectileCollision(PatrollingProp& patrol, ProjectileProp& projectile) override;
};

} // namespace vt
