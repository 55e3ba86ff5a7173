/*
 * Sends the lone guard 38 units left and 80 to the front, replacing the base's walk for two
 * guards.
 */
#include "stages/courtroom/Courtroom3.h"

namespace vt {

void Courtroom3::moveGuards()
{
    moveGuardAside("walk_front", {-38, 80});
}

} // namespace vt
