#pragma once

#include "controls/buttons/TextButton.h"

namespace vt {

/// The one button that leads on from a screen. Its title stays centred when it changes.
class GreenButtonLarge : public TextButton {
public:
    GreenButtonLarge();

    void setWidth(double width) override;

protected:
    std::shared_ptr<TextField> makeLabel() const override;
};

} // namespace vt
