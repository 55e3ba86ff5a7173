#pragma once

#include "core/ui/VTButton.h"

namespace vt {

/// A page arrow, which takes presses well beyond its skin. It points left unless it is mirrored.
class ArrowButton : public VTButton {
public:
    explicit ArrowButton(bool reverseImage = false);

    /// The skin's size, whatever the scale.
    double width() const override { return _skinRect.width; }
    double height() const override { return _skinRect.height; }

protected:
    void buildInterface() override;
    void showButtonStateNormal() override;
    void showButtonStateDisabled() override;

private:
    void drawFace(std::string_view skinName);

    bool _isMirrored;
    Rect _skinRect;
};

} // namespace vt
