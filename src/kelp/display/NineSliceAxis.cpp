/*
 * Truncates each value it is given to whole pixels; a default also becomes the current length, and
 * a raised minimum must exceed the border.
 */
#include "kelp/display/NineSliceAxis.h"

#include "platform/base/Numbers.h"

namespace vt {

void NineSliceAxis::setLength(double length)
{
    _length = truncate(length);
}

void NineSliceAxis::setDefaultLength(double length)
{
    setLength(length);
    _default = _length;
}

void NineSliceAxis::raiseMinimum(double minimum)
{
    if (minimum > _border)
        _minimum = truncate(minimum);
}

void NineSliceAxis::setBorder(double border)
{
    _border = truncate(border);
}

} // namespace vt
