#pragma once

#include "core/ui/VTButton.h"

namespace vt {

/// A button that shows its selection with a second skin instead of a tint.
class TwoFacedButton : public VTButton {
protected:
    TwoFacedButton(std::string_view normalSkin, std::string_view selectedSkin);

    void buildInterface() override;
    void showButtonStateNormal() override { showFace(_normalFace); }
    void showButtonStateSelected() override { showFace(_selectedFace); }

private:
    void showFace(const BitmapPtr& face);

    BitmapPtr _normalFace;
    BitmapPtr _selectedFace;
};

} // namespace vt
