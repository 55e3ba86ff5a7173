/*
 * Fills in a template: each 'x' becomes a random hexadecimal digit and 'v' one of 8, 9, a or b,
 * the variant digit.
 */
#include "platform/data/Uuid.h"

namespace vt {

std::string randomUuid(Random& random)
{
    std::string uuid = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";
    for (char& digit : uuid) {
        if (digit == 'x')
            digit = "0123456789abcdef"[random.below(16)];
        else if (digit == 'v')
            digit = "89ab"[random.below(4)];
    }
    return uuid;
}

} // namespace vt
