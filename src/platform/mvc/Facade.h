#pragma once

#include "platform/base/Object.h"
#include "platform/base/Signal.h"
#include "platform/mvc/Notification.h"

#include <cstdint>
#include <map>

namespace vt {

class Command;
class Mediator;
class Proxy;

/// Where the parts of the application meet. Notifications are delivered at once, to commands, mediators and other
/// observers in the order in which they registered. One that is removed during a delivery hears nothing more, and one
/// that is registered during it hears only later notifications.
class Facade {
public:
    static Facade& instance();

    void sendNotification(NotificationName<> name) { notifyObservers(Notification(name)); }

    template <class Body>
    void sendNotification(NotificationName<Body> name, std::type_identity_t<Body> body)
    {
        notifyObservers(Notification(name, std::move(body)));
    }

    void notifyObservers(const Notification& notification);
    Subscription observe(std::string_view name, std::function<void(const Notification&)> observer);

    /// Replaces the command that was bound to the name.
    template <class T>
    void registerCommand(std::string_view name)
    {
        bindCommand(name, [] { return make<T>(); });
    }

    /// Replaces the proxy that had the name.
    void registerProxy(std::shared_ptr<Proxy> proxy);
    void removeProxy(std::string_view name);

    /// The proxy under T::PROXY_NAME, or none.
    template <class T>
    T* retrieveProxy() const
    {
        return dynamic_cast<T*>(findProxy(T::PROXY_NAME));
    }

    /// Changes whenever a proxy is registered or removed, so that one found can be kept until then.
    std::uint64_t proxyRevision() const { return _proxyRevision; }

    /// Does nothing when the name is taken.
    void registerMediator(const std::shared_ptr<Mediator>& mediator);
    void removeMediator(std::string_view name);

    /// The mediator under that name, or none.
    template <class T = Mediator>
    std::shared_ptr<T> retrieveMediator(std::string_view name) const
    {
        return std::dynamic_pointer_cast<T>(findMediator(name));
    }

    bool hasMediator(std::string_view name) const { return _mediators.contains(name); }

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    struct RegisteredMediator {
        std::shared_ptr<Mediator> mediator;
        Subscriptions interests;
    };

    void bindCommand(std::string_view name, std::function<std::shared_ptr<Command>()> makeCommand);
    Proxy* findProxy(std::string_view name) const;
    std::shared_ptr<Mediator> findMediator(std::string_view name) const;

    ByName<Signal<const Notification&>> _observers;
    ByName<Subscription> _commands;
    ByName<std::shared_ptr<Proxy>> _proxies;
    ByName<RegisteredMediator> _mediators;
    std::uint64_t _proxyRevision = 0;
};

} // namespace vt
