#pragma once

#include "stages/courtroom/CourtroomLogic.h"

namespace vt {

/// The trial: the judge has lost his gavel, the defendant has his say, and the evidence handed to the lawyer sends the
/// jury out of its box.
class Courtroom2 : public CourtroomLogic {
public:
    Courtroom2(const PickupList& pickups, const PropList& props);

protected:
    void interact(Prop& prop, const Pickup* held) override;
    void moveGuards() override;

    void removeJury();

private:
    void answerLawyer(Prop& lawyer, const Pickup* held);
};

} // namespace vt
