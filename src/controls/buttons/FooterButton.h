#pragma once

#include "core/ui/VTButton.h"
#include "kelp/display/KelpBitmap.h"

namespace vt {

/// An icon and a label without a skin, for a popover's footer.
class FooterButton : public VTButton {
public:
    const BitmapPtr& icon() const { return _icon->bitmapData(); }

    /// Lays the button out, so the title comes first.
    void setIcon(BitmapPtr icon);

protected:
    void buildInterface() override;

private:
    std::shared_ptr<KelpBitmap> _icon;
};

} // namespace vt
