#include "walkthroughs/stages/Nudges.h"
#include "walkthroughs/stages/Walkthroughs.h"

namespace vt::test {

namespace {

void fetchTheRibbonForTheStenographer(Autopilot& orla)
{
    orla.take("PickupInkRibbon");
    orla.use("PropStenographer");
}

} // namespace

void playCourtroom1(Autopilot& orla)
{
    // The reporter steps aside into the empty square, and the officer below him goes down out of the row.
    nudge(orla, bystanderFrom(orla, 1, 0), Autopilot::RIGHT);
    nudge(orla, bystanderFrom(orla, 1, 1), Autopilot::FRONT);
    fetchTheRibbonForTheStenographer(orla);
}

void playCourtroom2(Autopilot& orla)
{
    const Prop& officer = bystanderFrom(orla, 1, 1);
    orla.take("PickupGavel");
    orla.use("judge");
    // From the witness box he goes towards the defence, which opens the way to the evidence.
    nudge(orla, officer, Autopilot::RIGHT);
    orla.take("PickupEvidence");
    callToOrder(orla);
    // From the front he goes into the evidence's place, which opens the way to the defence.
    nudge(orla, officer, Autopilot::FRONT);
    orla.use("lawyer");
    fetchTheRibbonForTheStenographer(orla);
}

void playCourtroom3(Autopilot& orla)
{
    // The reporter goes into the alcove, and the officer into the square beside him.
    nudge(orla, bystanderFrom(orla, 1, 2), Autopilot::LEFT);
    nudge(orla, bystanderFrom(orla, 2, 1), Autopilot::RIGHT);
    fetchTheRibbonForTheStenographer(orla);
}

} // namespace vt::test
