#pragma once

#include "controls/buttons/TextButton.h"
#include "core/assets/Buttons.h"

namespace vt {

/// The button that signs in, or that stands out among green ones.
class BlueButton : public TextButton {
public:
    BlueButton()
        : TextButton(Buttons::BLUE_BUTTON)
    {
    }
};

} // namespace vt
