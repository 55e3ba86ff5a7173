#pragma once

#include "stages/condo/WiredCondoLogic.h"

namespace vt {

/// The condo's second stage: the marbles lie behind a tripwire, and it is Anselm who has the gun and the extinguisher.
class Condo2 : public WiredCondoLogic {
public:
    using WiredCondoLogic::WiredCondoLogic;

    void handleProjectileCollision(PatrollingProp& patrol, ProjectileProp& projectile) override;
};

} // namespace vt
