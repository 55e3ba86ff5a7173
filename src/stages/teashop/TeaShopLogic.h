#pragma once

#include "stages/VenueLogic.h"

namespace vt {

/// The errands of every tea shop stage: a spill to mop, a customer waiting for her tea, and a queue that leaves when
/// the shop says that it is closed. Each takes an obstacle out of the way; a stage supplies the walks.
class TeaShopLogic : public VenueLogic {
public:
    using VenueLogic::VenueLogic;

protected:
    void interact(Prop& prop, const Pickup* held) override;

    virtual void answerWaitingCustomer(Prop& customer, const Pickup* held);
    virtual void deliverTea(Prop& customer);
    virtual void deliverSign(Prop& signpost);

    virtual void walkStandingCustomerOut(Prop& customer) = 0;
    virtual void walkLineOut() = 0;

    /// The whole queue turns round and walks off, one after another from the last in level order to the first.
    void dismissQueue(Point offset, double secondsApart);
};

} // namespace vt
