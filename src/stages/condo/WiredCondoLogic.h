#pragma once

#include "stages/condo/CondoLogic.h"

namespace vt {

/// The condo once the brothers have dug in: a tripwire shuts one passage until the scissors cut it, and there is no
/// squeezing past the burning bag.
class WiredCondoLogic : public CondoLogic {
public:
    using CondoLogic::CondoLogic;

    void handleProximity(const std::string& interactionId, const Pickup* pickup,
                         std::optional<Point> playerPosition) override;

protected:
    void interact(Prop& prop, const Pickup* held) override;
    void extinguishPooBag(Prop& bag) override;

private:
    void cutTripwire(Prop& blockage);
};

} // namespace vt
