#pragma once

#include "platform/base/Event.h"
#include "platform/base/Signal.h"

#include <map>

namespace vt {

/// An object whose events can be listened to by type. The target and its ancestors stay alive for a whole dispatch,
/// whatever the listeners remove.
class EventDispatcher : public Object {
public:
    /// The listener takes an `E&`, or nothing.
    template <class E, class Listener>
    Subscription listen(EventType<E> type, Listener listener)
    {
        return listenTo(type.name, [listener = std::move(listener)](Event& event) {
            if constexpr (std::is_invocable_v<const Listener&, E&>)
                listener(dynamic_cast<E&>(event));
            else
                listener();
        });
    }

    void dispatch(Event& event);
    void dispatch(Event&& event) { dispatch(event); }

protected:
    /// Where a bubbling event goes next.
    virtual EventDispatcher* eventParent() const { return nullptr; }

private:
    Subscription listenTo(std::string_view type, std::function<void(Event&)> listener);
    void callListeners(Event& event);

    std::map<std::string_view, Signal<Event&>> _listeners;
};

} // namespace vt
