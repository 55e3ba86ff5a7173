#pragma once

#include "stages/condo/WiredCondoLogic.h"

namespace vt {

/// The last stage: she stretches a wire of her own for the mop, shoots for the marbles and pours them for the
/// extinguisher.
class Condo3 : public WiredCondoLogic {
public:
    using WiredCondoLogic::WiredCondoLogic;

    void handleProjectileCollision(PatrollingProp& patrol, ProjectileProp& projectile) override;

protected:
    void interact(Prop& prop, const Pickup* held) override;

private:
    void stretchWire(const Prop& box);
    void disableBoxes();
};

} // namespace vt
