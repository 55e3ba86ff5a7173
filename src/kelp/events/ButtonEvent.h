#pragma once

#include "platform/display/PointerEvent.h"

namespace vt {

class SimpleButton;

/// What a button makes of the pointer. These bubble, so a view hears every button inside it.
class ButtonEvent : public PointerEvent {
public:
    static constexpr EventType<ButtonEvent> BUTTON_PRESS{"buttonPress"};
    static constexpr EventType<ButtonEvent> BUTTON_CLICK{"buttonClick"};
    static constexpr EventType<ButtonEvent> BUTTON_ROLL_OVER{"buttonRollOver"};
    static constexpr EventType<ButtonEvent> BUTTON_ROLL_OUT{"buttonRollOut"};

    using PointerEvent::PointerEvent;

    /// The target, or none when that is no button.
    SimpleButton* getButton() const;
};

} // namespace vt
