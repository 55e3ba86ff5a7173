#pragma once

#include "core/Notifications.h"
#include "platform/mvc/Facade.h"
#include "support/RuntimeTest.h"

namespace vt::test {

/// How the application is to be started: `start({.edition = Edition::Phone, .width = 2048, .height = 1536})`.
struct Launch {
    Edition edition = Edition::WebPage;
    /// 0 for the edition's usual screen.
    int width = 0;
    int height = 0;
    /// Whether the social network knows the player already.
    bool isSignedIn = false;
    /// Without the screens, a BareShell starts the application and shows nothing.
    bool withScreens = false;
};

/// A fixture that starts the real application on the baked content. Until told otherwise, the game server answers one
/// request only: that the player has unlocked nothing.
class ApplicationTest : public RuntimeTest {
protected:
    static constexpr const char* UNLOCKED_PATH = "/api/unlocked/";

    ApplicationTest();

    /// Begins a new run and returns at once. The host's storage and rules stay.
    void beginLaunch(const Launch& options = {});

    /// Ticks until start-up has ended, and says whether it ended well. Throws when it never ends.
    bool awaitStartUp();

    /// Both of those, and then waits for the sprite sheets. Throws when start-up fails.
    void start(const Launch& options = {});

    /// Records these notifications from now on, also in later runs. Each run begins with an empty record.
    void overhear(std::initializer_list<std::string_view> names);

    /// The names of what was recorded, in order.
    std::vector<std::string_view> heard() const;
    int timesHeard(std::string_view name) const;
    void forgetHeard() { _heard.clear(); }

    template <class Body>
    std::vector<Body> bodiesHeard(NotificationName<Body> name) const
    {
        std::vector<Body> bodies;
        for (const Notification& notification : _heard) {
            if (notification.is(name))
                bodies.push_back(notification.body(name));
        }
        return bodies;
    }

    static Facade& facade() { return Facade::instance(); }

    /// Throws when it is not registered.
    template <class T>
    static T& proxy()
    {
        T* found = facade().retrieveProxy<T>();
        if (!found)
            throw std::logic_error(std::string(T::PROXY_NAME) + " is not registered");
        return *found;
    }

private:
    void listenToOverheard();

    std::vector<std::string_view> _overheard;
    std::vector<Notification> _heard;
    Subscriptions _overhearing;
    Subscriptions _startUpWatch;
    std::optional<bool> _startedWell;
};

} // namespace vt::test
