#pragma once

#include "controls/buttons/TextButton.h"
#include "core/assets/Buttons.h"

namespace vt {

/// The usual action button.
class GreenButton : public TextButton {
public:
    GreenButton()
        : TextButton(Buttons::GREEN_BUTTON)
    {
    }
};

} // namespace vt
