#pragma once

#include "stages/teashop/TableServiceLogic.h"

namespace vt {

/// The first stage. On a first try it is also the tutorial, in which each thing done brings up the next step.
class TeaShop1 : public TableServiceLogic {
public:
    using TableServiceLogic::TableServiceLogic;

    void handleProximity(const std::string& interactionId, const Pickup* pickup,
                         std::optional<Point> playerPosition) override;
    void handlePickup(int pickupIndex) override;

private:
    /// The tutorial's steps, by their indices. The world shows the first.
    enum class Step { Move, Interact, FetchTea, ServeTea, FetchMop, MopSpill, BringReceipt, FetchSign, MeetRafe };

    void answerWaitingCustomer(Prop& customer, const Pickup* held) override;
    void deliverTea(Prop& customer) override;
    void deliverMop(Prop& spill) override;
    void deliverReceipt(Prop& customer) override;
    void deliverSign(Prop& signpost) override;

    void pushChairIn(Prop& chair) override;
    void walkSeatedCustomerOut(Prop& customer) override;
    void walkStandingCustomerOut(Prop& customer) override;
    void walkLineOut() override;

    void checkInteractionStep();
    void handleTeaPickup();
    void handleMopPickup();
    void handleSignPickup();

    /// Puts the step on show away, and brings up this one after a moment.
    void goOnTo(Step step);
    TutorialStepModel describe(Step step) const;
};

} // namespace vt
