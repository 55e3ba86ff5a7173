#pragma once

#include "platform/base/Object.h"
#include "platform/mvc/Facade.h"

namespace vt {

/// What commands, proxies and mediators have in common: they reach the facade and send notifications.
class Notifier : public Object {
public:
    static Facade& facade() { return Facade::instance(); }

    static void sendNotification(NotificationName<> name) { facade().sendNotification(name); }

    template <class Body>
    static void sendNotification(NotificationName<Body> name, std::type_identity_t<Body> body)
    {
        facade().sendNotification(name, std::move(body));
    }
};

} // namespace vt
