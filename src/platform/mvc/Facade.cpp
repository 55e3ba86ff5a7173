/*
 * Passes notifications by name to whoever observes that name, and keeps the proxies and mediators.
 * Commands and mediators are both plain observers underneath, which listen for as long as the
 * facade holds their subscriptions. Proxies and mediators that are removed go to Runtime::retire()
 * instead of simply being dropped.
 */
#include "platform/mvc/Facade.h"

#include "platform/Runtime.h"
#include "platform/mvc/Command.h"
#include "platform/mvc/Mediator.h"
#include "platform/mvc/Proxy.h"

namespace vt {

Facade& Facade::instance()
{
    return Runtime::shared<Facade>();
}

void Facade::notifyObservers(const Notification& notification)
{
    if (const auto found = _observers.find(notification.name()); found != _observers.end())
        found->second.emit(notification);
}

Subscription Facade::observe(std::string_view name, std::function<void(const Notification&)> observer)
{
    return _observers[std::string(name)].listen(std::move(observer));
}

void Facade::bindCommand(std::string_view name, std::function<std::shared_ptr<Command>()> makeCommand)
{
    // Binding a name again replaces the subscription held for it, so a name has one command at a
    // time.
    _commands[std::string(name)] =
        observe(name, [makeCommand = std::move(makeCommand)](const Notification& notification) {
            makeCommand()->execute(notification);
        });
}

void Facade::registerProxy(std::shared_ptr<Proxy> proxy)
{
    const std::string name = proxy->proxyName();
    // An earlier proxy of this name must leave through removeProxy(), or the assignment below
    // would drop it without retiring it. A replacement therefore raises the revision twice.
    removeProxy(name);
    _proxies[name] = std::move(proxy);
    ++_proxyRevision;
}

void Facade::removeProxy(std::string_view name)
{
    if (const auto found = _proxies.find(name); found != _proxies.end()) {
        ++_proxyRevision;
        Runtime::current().retire(std::move(_proxies.extract(found).mapped()));
    }
}

Proxy* Facade::findProxy(std::string_view name) const
{
    const auto found = _proxies.find(name);
    return found == _proxies.end() ? nullptr : found->second.get();
}

void Facade::registerMediator(const std::shared_ptr<Mediator>& mediator)
{
    // A second mediator of the same name is ignored, whereas a second proxy takes the place of the
    // first.
    if (hasMediator(mediator->mediatorName()))
        return;

    RegisteredMediator& registered = _mediators[mediator->mediatorName()];
    registered.mediator = mediator;
    for (const std::string_view name : mediator->listNotificationInterests()) {
        // A bare pointer will do, since the subscriptions lie in the same entry as the mediator
        // and end when it is erased.
        registered.interests += observe(name, [receiver = mediator.get()](const Notification& notification) {
            receiver->handleNotification(notification);
        });
    }
    // Last, so that the mediator can already be found and is listening when its own code runs.
    mediator->onRegister();
}

void Facade::removeMediator(std::string_view name)
{
    const auto found = _mediators.find(name);
    if (found == _mediators.end())
        return;

    // A copy of the pointer, because erasing the entry destroys the one in it. By the time
    // onRemove() runs, the mediator can no longer be found under its name and has stopped
    // listening.
    const auto mediator = found->second.mediator;
    _mediators.erase(found);
    Runtime::current().retire(mediator);
    mediator->onRemove();
}

std::shared_ptr<Mediator> Facade::findMediator(std::string_view name) const
{
    const auto found = _mediators.find(name);
    return found == _mediators.end() ? nullptr : found->second.mediator;
}

} // namespace vt
