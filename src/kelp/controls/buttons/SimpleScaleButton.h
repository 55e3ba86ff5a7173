#pragma once

#include "kelp/controls/buttons/SimpleButton.h"
#include "kelp/display/NineSliced.h"

namespace vt {

/// A button whose face is a nine-sliced bitmap of any size. Each redraw centres its label.
class SimpleScaleButton : public NineSliced<SimpleButton> {
public:
    using NineSliced::NineSliced;

    /// A new face leaves the size as it is.
    const BitmapPtr& bitmapData() const override { return source(); }
    void setBitmapData(BitmapPtr bitmap) override { setSource(std::move(bitmap)); }

protected:
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;
};

} // namespace vt
