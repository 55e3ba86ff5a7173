/*
 * Swaps the panel's bitmap; a side resized away from its default keeps both that length and
 * default.
 */
#include "kelp/display/ScaleUI.h"

namespace vt {

void ScaleUI::setBitmapData(BitmapPtr bitmap)
{
    setSource(std::move(bitmap));
    if (_across.length() == _across.defaultLength())
        _across.setDefaultLength(source()->width());
    if (_down.length() == _down.defaultLength())
        _down.setDefaultLength(source()->height());
}

} // namespace vt
