#pragma once

#include "platform/base/Event.h"
#include "platform/base/Geometry.h"

namespace vt {

/// The mouse or a finger on a sprite, or on the stage where there is none. Leaving is OUT and then ROLL_OUT, entering
/// is ROLL_OVER and then OVER. The two roll events go to each sprite whose whole tree is entered or left, and do not
/// bubble; all others do.
class PointerEvent : public Event {
public:
    static constexpr EventType<PointerEvent> DOWN{"pointerDown"};
    static constexpr EventType<PointerEvent> MOVE{"pointerMove"};
    static constexpr EventType<PointerEvent> UP{"pointerUp"};
    /// Follows UP when the pointer went down on the same sprite.
    static constexpr EventType<PointerEvent> CLICK{"click"};
    static constexpr EventType<PointerEvent> OVER{"pointerOver"};
    static constexpr EventType<PointerEvent> OUT{"pointerOut"};
    static constexpr EventType<PointerEvent> ROLL_OVER{"rollOver"};
    static constexpr EventType<PointerEvent> ROLL_OUT{"rollOut"};

    template <class E>
    explicit PointerEvent(EventType<E> type, bool bubbles = true, Point localPosition = {}, bool isButtonDown = false)
        : Event(type, bubbles)
        , _localPosition(localPosition)
        , _isButtonDown(isButtonDown)
    {
    }

    /// In the target's coordinates; Stage::pointerPosition() has it in the stage's.
    Point localPosition() const { return _localPosition; }
    bool isButtonDown() const { return _isButtonDown; }

private:
    Point _localPosition;
    bool _isButtonDown;
};

} // namespace vt
