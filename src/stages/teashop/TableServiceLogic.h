#pragma once

#include "stages/teashop/TeaShopLogic.h"

namespace vt {

/// A tea shop stage with a fourth errand: a seated customer, whose chair is in the way until she gets her receipt.
class TableServiceLogic : public TeaShopLogic {
public:
    using TeaShopLogic::TeaShopLogic;

protected:
    static constexpr double CHAIR_PUSH_SECONDS = 1;

    void interact(Prop& prop, const Pickup* held) override;

    virtual void deliverReceipt(Prop& customer);

    virtual void pushChairIn(Prop& chair) = 0;
    virtual void walkSeatedCustomerOut(Prop& customer) = 0;
};

} // namespace vt
