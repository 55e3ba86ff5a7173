/*
 * Supplies the third stage's walks, in which each mirror() turns the customer round from her
 * present facing, so her sideways walks go +x, -x and +x.
 */
#include "stages/teashop/TeaShop3.h"

namespace vt {

void TeaShop3::walkStandingCustomerOut(Prop& customer)
{
    // clang-format off
    direct(customer)
        .play("walk_side").mirror().walk({80, -85}, 0.5).walk({303, 0}, 1.8)
        .play("walk_front").walk({0, 520}, 2.6)
        .mirror().play("walk_side").walk({-350, 0}, 2.6)
        .play("walk_front").walk({0, 144}, 0.75)
        .mirror().play("walk_side").walk({735, 0}, 5)
        .rest("idle_side");
    // clang-format on
}

void TeaShop3::walkLineOut()
{
    dismissQueue({583, 0}, 0.3);
}

} // namespace vt
