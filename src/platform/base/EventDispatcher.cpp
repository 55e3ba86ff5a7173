#include "platform/base/EventDispatcher.h"

namespace vt {

Subscription EventDispatcher::listenTo(std::string_view type, std::function<void(Event&)> listener)
{
    return _listeners[type].listen(std::move(listener));
}

void EventDispatcher::dispatch(Event& event)
{
    // Many events, such as the frame's, are sent every tick to where nothing listens for them.
    event._target = this;
    event._stopped = false;
    EventDispatcher* last = this;
    bool isHeard = _listeners.contains(event.type());
    if (event.bubbles()) {
        for (EventDispatcher* ancestor = eventParent(); ancestor && !isHeard; ancestor = ancestor->eventParent()) {
            isHeard = ancestor->_listeners.contains(event.type());
            last = ancestor;
        }
    }
    if (!isHeard) {
        event._currentTarget = last;
        return;
    }

    // The path is fixed first: a listener may well take the target out of its tree.
    std::vector<std::shared_ptr<EventDispatcher>> path{shared(*this)};
    if (event.bubbles()) {
        for (EventDispatcher* ancestor = eventParent(); ancestor; ancestor = ancestor->eventParent())
            path.push_back(shared(*ancestor));
    }

    for (const auto& dispatcher : path) {
        dispatcher->callListeners(event);
        if (event._stopped)
            break;
    }
}

void EventDispatcher::callListeners(Event& event)
{
    event._currentTarget = this;
    if (const auto found = _listeners.find(event.type()); found != _listeners.end())
        found->second.emit(event);
}

} // namespace vt
