#pragma once

#include "game/actors/Pickup.h"
#include "game/maze/CollisionMap.h"

namespace vt {

/// What the action key would act on.
struct Candidate {
    /// Its place in the stage's list of pickups, or of props.
    int index;
    bool isPickup;

    friend bool operator==(const Candidate&, const Candidate&) = default;
};

/// The nearest pickup or prop that the heroine can reach and that no wall hides. At equal distances a pickup goes
/// before a prop, and the later in its list before the earlier.
std::optional<Candidate> findCandidate(Point playerPosition, const PickupList& pickups, const PropList& props,
                                       const CollisionMap& walls);

} // namespace vt
