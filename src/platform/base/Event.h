#pragma once

#include "platform/base/Object.h"

#include <string_view>

namespace vt {

class EventDispatcher;

/// The name of an event together with the class that carries it, so that listeners need no casts.
template <class E>
struct EventType {
    std::string_view name;
};

/// Something that happened to an EventDispatcher. A bubbling event goes on to the target's ancestors until stopped.
class Event {
public:
    template <class E>
    explicit Event(EventType<E> type, bool bubbles = false)
        : _type(type.name)
        , _bubbles(bubbles)
    {
    }

    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event() = default;

    std::string_view type() const { return _type; }
    bool bubbles() const { return _bubbles; }

    /// What the event was dispatched on, and whose listeners are being called now.
    EventDispatcher* target() const { return _target; }
    EventDispatcher* currentTarget() const { return _currentTarget; }

    /// The other listeners of the current target still hear the event; its ancestors do not.
    void stopPropagation() { _stopped = true; }

private:
    friend class EventDispatcher;

    std::string_view _type;
    bool _bubbles;
    bool _stopped = false;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
};

} // namespace vt
