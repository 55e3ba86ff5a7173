/*
 * Answers a seated customer ahead of the errands that all tea shops share. Her receipt frees first
 * the chair and then herself.
 */
#include "stages/teashop/TableServiceLogic.h"

#include "game/assets/GameSFX.h"

namespace vt {

namespace {

constexpr double CHAIR_MAKES_WAY_AFTER = 0.5;

} // namespace

void TableServiceLogic::interact(Prop& prop, const Pickup* held)
{
    if (prop.linkage() != "Customer1Spritesheet")
        return TeaShopLogic::interact(prop, held);

    answer(held)
        .to("PickupReceipt", [&] { deliverReceipt(prop); })
        .to({"PickupBrewedTea", "PickupChamomile"}, "seated_customer_tea")
        .toOtherItems("seated_customer_bad_pickup")
        .toEmptyHand("seated_customer_no_pickup");
}

void TableServiceLogic::deliverReceipt(Prop& customer)
{
    Prop& chair = propWithId("push_in");
    chair.unblock();
    pushChairIn(chair);
    _mediator->playSound(GameSFX::CHAIR_DRAG_SOUND);
    // The refresh comes half-way through the one-second push. By then the customer is unblocked
    // too, so it serves for both.
    refreshBoundsIn(CHAIR_MAKES_WAY_AFTER);

    customer.unblock();
    _mediator->destroyHeldPickup();
    walkSeatedCustomerOut(customer);
}

} // namespace vt
