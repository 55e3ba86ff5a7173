#pragma once

#include "core/Notifications.h"
#include "core/proxies/ProxyAccess.h"
#include "kelp/mvc/mediators/KelpMediator.h"

namespace vt {

class Xml;

/// The base of the product's mediators.
class VTMediator : public KelpMediator, public ProxyAccess {
public:
    using KelpMediator::KelpMediator;

    /// Asking for the music that is playing already never restarts it.
    void playMusic(std::string_view name) override;

    static void stopBackgroundAnimation() { sendNotification(Notifications::STOP_BACKGROUND_ANIMATION); }
    static void startBackgroundAnimation() { sendNotification(Notifications::START_BACKGROUND_ANIMATION); }

    static bool isFacebookConnected();

    /// A sheet's atlas descriptions, one for each page. Throws DataError for a class name that the index lacks.
    static const std::vector<Xml>& getSpritesheetXml(std::string_view className);

    /// The notification goes out after so many seconds, even if this mediator has been released by then.
    static void sendNotificationIn(double delay, NotificationName<> name) { notifyIn(delay, Notification(name)); }

    template <class Body>
    static void sendNotificationIn(double delay, NotificationName<Body> name, std::type_identity_t<Body> body)
    {
        notifyIn(delay, Notification(name, std::move(body)));
    }

private:
    static void notifyIn(double delay, Notification notification);
};

} // namespace vt
