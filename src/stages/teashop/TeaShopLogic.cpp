/*
 * Picks the errand by the linkage of the prop and lets what she holds decide the answer. For the
 * tea and the sign, the right item leads to a deliver method, which uses it up and frees the
 * obstacle, while other cases get a reply. The stage's own walks then clear the scene.
 */
#include "stages/teashop/TeaShopLogic.h"

namespace vt {

namespace {

constexpr double QUEUE_WALK_SECONDS = 4;
constexpr double QUEUE_MAKES_WAY_AFTER = 0.4;

} // namespace

void TeaShopLogic::interact(Prop& prop, const Pickup* held)
{
    if (prop.linkage() == "HazardSpill") {
        answerSpill(prop, held);
    } else if (prop.linkage() == "Customer2Spritesheet") {
        answerWaitingCustomer(prop, held);
    } else if (prop.linkage() == "PropOpenSignpost") {
        answer(held)
            .to("PickupClosedSign", [&] { deliverSign(prop); })
            .toOtherItems("signpost_bad_pickup")
            .toEmptyHand("signpost_no_pickup");
    }
}

void TeaShopLogic::answerWaitingCustomer(Prop& customer, const Pickup* held)
{
    answer(held)
        .to("PickupBrewedTea", [&] { deliverTea(customer); })
        .to("PickupChamomile", "waiting_customer_chamomile")
        .to("PickupReceipt", "waiting_customer_receipt")
        .toOtherItems("waiting_customer_bad_pickup")
        .toEmptyHand("waiting_customer_no_pickup");
}

void TeaShopLogic::deliverTea(Prop& customer)
{
    customer.unblock();
    _mediator->destroyHeldPickup();
    walkStandingCustomerOut(customer);
    refreshBounds();
}

void TeaShopLogic::deliverSign(Prop& signpost)
{
    _mediator->destroyHeldPickup();
    signpost.setVisible(false);
    // Nothing here refreshes the bounds for the signpost, so walkLineOut() has to arrange it, as
    // dismissQueue() does.
    signpost.unblock();
    propWithLinkage("PropClosedSignpost").setVisible(true);
    walkLineOut();
}

void TeaShopLogic::dismissQueue(Point offset, double secondsApart)
{
    const std::vector<Prop*> queue = getPropListByInteractionId("line_up");
    // The moment when the last to leave arrives: three customers 0.6 apart give (3 - 1) * 0.6 + 4
    // = 5.2, and all of them rest then. The cast comes before the subtraction, so an empty queue
    // cannot wrap round.
    const double allGone = (static_cast<double>(queue.size()) - 1) * secondsApart + QUEUE_WALK_SECONDS;
    const Timeline departure = timeline();
    double start = 0;
    for (Prop* customer : queue) {
        customer->unblock();
        // clang-format off
        direct(*customer, departure)
            .at(start).play("walk_side").mirror().walk(offset, QUEUE_WALK_SECONDS)
            .at(allGone).rest("idle_side");
        // clang-format on
        start += secondsApart;
    }
    refreshBoundsIn(QUEUE_MAKES_WAY_AFTER);
}

} // namespace vt
