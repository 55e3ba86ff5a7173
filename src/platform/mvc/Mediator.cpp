/*
 * Answers for a mediator from the handlers declared through on(), and holds its view without
 * keeping it alive.
 */
#include "platform/mvc/Mediator.h"

#include <algorithm>

namespace vt {

namespace {

// An object that no shared_ptr owns yet gives an empty pointer, so such a view counts as none.
std::weak_ptr<Object> weakly(Object* object)
{
    return object ? object->weak_from_this() : std::weak_ptr<Object>();
}

} // namespace

Mediator::Mediator(std::string_view name, Object* viewComponent)
    : _mediatorName(name)
    , _viewComponent(weakly(viewComponent))
{
}

void Mediator::setViewComponent(Object* viewComponent)
{
    _viewComponent = weakly(viewComponent);
}

std::vector<std::string_view> Mediator::listNotificationInterests() const
{
    std::vector<std::string_view> names;
    for (const auto& [name, handler] : _handlers) {
        // Handlers may share a name. One call of handleNotification runs them all, so subscribing
        // twice would run each twice.
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    return names;
}

void Mediator::handleNotification(const Notification& notification)
{
    // A handler may well drop the view that is working for it.
    const auto view = _viewComponent.lock();
    // Handlers run in the order declared. None may call on() meanwhile, since growing the vector
    // can invalidate this loop.
    for (const auto& [name, handler] : _handlers) {
        if (name == notification.name())
            handler(notification);
    }
}

} // namespace vt
