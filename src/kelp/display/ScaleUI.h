#pragma once

#include "kelp/core/KelpUI.h"
#include "kelp/display/NineSliced.h"

namespace vt {

/// A panel that draws a nine-sliced bitmap at any size.
class ScaleUI : public NineSliced<KelpUI> {
public:
    using NineSliced::NineSliced;

    /// A side that still has its default length takes the new bitmap's.
    const BitmapPtr& bitmapData() const { return source(); }
    void setBitmapData(BitmapPtr bitmap);
};

} // namespace vt
