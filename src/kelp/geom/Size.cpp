/*
 * Formats a size as bracketed text for display, through numberText.
 */
#include "kelp/geom/Size.h"

#include "platform/base/Numbers.h"

namespace vt {

std::string Size::toString() const
{
    return "[Size " + numberText(width) + " x " + numberText(height) + ']';
}

} // namespace vt
