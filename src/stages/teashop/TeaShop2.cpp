/*
 * Supplies the movements of the second stage: the chair's push, the two customers' walks and the
 * departure of a queue of one. The base classes run the errands and call these at the right
 * moment.
 */
#include "stages/teashop/TeaShop2.h"

namespace vt {

namespace {

constexpr Point CHAIR_PUSH{-60, -5};
constexpr double CHAIR_SETTLES_AFTER = 0.6;
constexpr double LONE_CUSTOMER_MAKES_WAY_AFTER = 0.2;

} // namespace

void TeaShop2::pushChairIn(Prop& chair)
{
    _mediator->addMover(chair);
    _loose.tween(chair, CHAIR_PUSH_SECONDS)
        .by(Prop::ANCHOR_X, CHAIR_PUSH.x)
        .by(Prop::ANCHOR_Y, CHAIR_PUSH.y)
        .ease(Ease::expoOut);
    // An expoOut tween has covered 1 - 2^-6, about 98 percent, by 0.6 of its one second. Less than
    // one of the 60 units is left when the chair stops being a mover.
    _loose.delayedCall(CHAIR_SETTLES_AFTER, [this, &chair] { _mediator->removeMover(chair); });
}

void TeaShop2::walkSeatedCustomerOut(Prop& customer)
{
    // clang-format off
    direct(customer)
        .play("idle_side").wait(0.6)
        .play("walk_side").walk({0, -10}, 0).walk({-60, -81}, 0.4).walk({-101, -16}, 0.4).walk({-251, 0}, 1.4)
        .play("walk_front").walk({0, 591}, 2.7)
        .play("walk_side").mirror().walk({750, 0}, 3.6)
        .rest("idle_side");
    // clang-format on
}

void TeaShop2::walkStandingCustomerOut(Prop& customer)
{
    // clang-format off
    direct(customer)
        .play("walk_front").walk({0, 96}, 1)
        .play("walk_side").walk({-251, 0}, 1.5)
        .play("walk_front").walk({0, 591}, 3)
        .mirror().play("walk_side").walk({750, 0}, 4)
        .rest("idle_side");
    // clang-format on
}

void TeaShop2::walkLineOut()
{
    // One lookup by id is enough for a single customer, so dismissQueue() and its staggered starts
    // are not needed.
    Prop& customer = propWithId("line_up");
    customer.unblock();
    refreshBoundsIn(LONE_CUSTOMER_MAKES_WAY_AFTER);
    direct(customer).play("walk_side").mirror().walk({-700, 0}, 3.6).rest("idle_side");
}

} // namespace vt
