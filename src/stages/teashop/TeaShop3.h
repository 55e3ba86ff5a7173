#pragma once

#include "stages/teashop/TeaShopLogic.h"

namespace vt {

/// The third stage: a dash through the tea garden, with nobody waiting for a receipt.
class TeaShop3 : public TeaShopLogic {
public:
    using TeaShopLogic::TeaShopLogic;

private:
    void walkStandingCustomerOut(Prop& customer) override;
    void walkLineOut() override;
};

} // namespace vt
