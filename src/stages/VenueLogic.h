#pragma once

#include "game/script/StageLogic.h"
#include "stages/Answers.h"

namespace vt {

/// What the scripts of all four venues share: props that answer what they are offered, late responses, and things
/// that are cleared out of the way.
class VenueLogic : public StageLogic {
public:
    using StageLogic::StageLogic;

    void handleInteraction(int propIndex, int pickupIndex) final;

protected:
    /// The heroine acts on the prop; `held` is none for an empty hand.
    virtual void interact(Prop& prop, const Pickup* held) = 0;

    Answers answer(const Pickup* held) { return {held, *_mediator}; }

    /// A pause does not hold these three.
    void respondIn(double seconds, std::string_view response, const Pickup* pickup = nullptr);
    void refreshBoundsIn(double seconds);
    void fadeAway(Prop& prop);

    /// The hazard fades and stops blocking, and the held item is used up on it.
    void clearAway(Prop& hazard);

    void answerSpill(Prop& spill, const Pickup* held);
    virtual void deliverMop(Prop& spill) { clearAway(spill); }
};

} // namespace vt
