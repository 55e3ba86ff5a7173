#pragma once

#include "stages/teashop/TableServiceLogic.h"

namespace vt {

/// The second stage: the four errands again, with a queue of one.
class TeaShop2 : public TableServiceLogic {
public:
    using TableServiceLogic::TableServiceLogic;

private:
    void pushChairIn(Prop& chair) override;
    void walkSeatedCustomerOut(Prop& customer) override;
    void walkStandingCustomerOut(Prop& customer) override;
    void walkLineOut() override;
};

} // namespace vt
