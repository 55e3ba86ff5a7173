#pragma once

#include "platform/base/Event.h"
#include "platform/host/Input.h"

namespace vt {

/// A key went down (again, for a repeat) or up.
class KeyEvent : public Event {
public:
    static constexpr EventType<KeyEvent> DOWN{"keyDown"};
    static constexpr EventType<KeyEvent> UP{"keyUp"};

    KeyEvent(EventType<KeyEvent> type, Key key)
        : Event(type)
        , _key(key)
    {
    }

    Key key() const { return _key; }

private:
    Key _key;
};

/// A finger, or the mouse while its button is down.
class TouchEvent : public Event {
public:
    static constexpr EventType<TouchEvent> TOUCH{"touch"};

    enum class Phase { Began, Moved, Ended };

    TouchEvent(Phase phase, Point position)
        : Event(TOUCH)
        , _phase(phase)
        , _position(position)
    {
    }

    Phase phase() const { return _phase; }
    /// In stage coordinates.
    Point position() const { return _position; }

private:
    Phase _phase;
    Point _position;
};

} // namespace vt
