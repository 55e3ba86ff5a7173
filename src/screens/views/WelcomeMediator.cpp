/*
 * Turns the title screen's choices into notifications. A player who is connected goes straight to
 * the level selection; a guest, or one whose login has just succeeded, goes to the intro.
 */
#include "screens/views/WelcomeMediator.h"

#include "controls/widgets/MobileCTA.h"
#include "core/Views.h"
#include "core/proxies/ApplicationProxy.h"

namespace vt {

WelcomeMediator::WelcomeMediator(std::string_view name, Object* view)
    : VTMediator(name, view)
{
    // connectToFacebook only asks for the login, and this handler carries the player on once it
    // succeeds.
    on(Notifications::FACEBOOK_CONNECTED, showIntro);
}

unsigned WelcomeMediator::getAppAvailability()
{
    const ApplicationProxy& application = *getApplicationProxy();
    // Both editions give both bits, and neither gives 0, for which WelcomeView builds no store
    // panel.
    return (application.isIOSAvailable() ? MobileCTA::IOS_BIT : 0U)
           | (application.isAndroidAvailable() ? MobileCTA::ANDROID_BIT : 0U);
}

void WelcomeMediator::connectToFacebook()
{
    if (isFacebookConnected())
        sendNotification(Notifications::SHOW_VIEW, Views::SELECT_LEVEL);
    else
        sendNotification(Notifications::FACEBOOK_LOGIN);
}

void WelcomeMediator::showIntro()
{
    sendNotification(Notifications::GET_STATE_LOCAL);
    sendNotification(Notifications::SHOW_VIEW, Views::INTRO);
}

} // namespace vt
