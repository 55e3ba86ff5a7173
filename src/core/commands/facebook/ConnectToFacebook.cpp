#include "core/commands/facebook/ConnectToFacebook.h"

#include "core/Notifications.h"
#include "core/commands/facebook/GetMe.h"
#include "core/commands/facebook/LogIn.h"
#include "core/proxies/FacebookProxy.h"
#include "kelp/Log.h"

namespace vt {

void ConnectToFacebook::initialize(const Notification&)
{
    Log::debug("ConnectToFacebook", this);
    addSubcommand(make<LogIn>());
    addSubcommand(make<GetMe>());
}

void ConnectToFacebook::complete(bool success)
{
    // Through the extension, a failed read of the player does not fail its step.
    if (!success || !getFacebookProxy()->isConnected())
        return;
    sendNotification(Notifications::FACEBOOK_CONNECTED);
    sendNotification(Notifications::TRACK_EVENT, "ConnectedToFacebook");
}

} // namespace vt
