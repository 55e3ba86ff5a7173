/*
 * Starts the social network and works out whether the player is signed in. The extension can tell
 * at once, while the SDK answers later through onFacebookInit(). Both ways lead to finish(), which
 * marks the player as connected, queues GetMe and releases the owner.
 */
#include "core/commands/facebook/InitializeFacebook.h"

#include "core/Notifications.h"
#include "core/commands/facebook/GetMe.h"
#include "core/proxies/FacebookProxy.h"
#include "kelp/Log.h"
#include "platform/Runtime.h"
#include "platform/base/Strings.h"

namespace vt {

namespace {

constexpr double SOCIAL_ASKED_SHARE = 0.02;
constexpr double SOCIAL_ANSWERED_SHARE = 0.1;

} // namespace

void InitializeFacebook::execute(const Notification&)
{
    if (ISocialExtension* native = extension()) {
        native->init(getFacebookProxy()->getAppId());
        finish(native->isAuthenticated());
    } else {
        startSdk();
    }
    sendNotification(Notifications::SET_INIT_STEP_VALUE, SOCIAL_ASKED_SHARE);
}

void InitializeFacebook::startSdk()
{
    Log::debug("Facebook.init", this);
    const FacebookProxy& facebook = *getFacebookProxy();
    const Json options =
        Json::object({{"cookie", true}, {"appId", facebook.getAppId()}, {"perms", facebook.getPermisions()}});
    try {
        // The application id and permissions come from the FacebookProxy, so the configuration
        // step must have run.
        bridge().init(facebook.getAppId(), options, [self = shared(*this)](const Json& session, const Json& failure) {
            self->onFacebookInit(session, failure);
        });
    } catch (const std::runtime_error& error) {
        // bridge() throws on a host that has no SDK, and this turns that into a normal start
        // without a signed-in player.
        Log::warning(std::string("Starting as a guest: ") + error.what(), this);
        finish(false);
        // finish() has notified the owner already, so the check below must not do it again.
        return;
    }

    // The SDK may never answer a page that was opened from disk.
    if (toLower(Runtime::current().host().info().applicationUrl).starts_with("file:"))
        notifyOwner(true);
}

void InitializeFacebook::onFacebookInit(const Json& session, const Json& failure)
{
    Log::debug("onFacebookInit", this);
    // A null session without a failure means only that nobody is signed in, and the step still
    // succeeds. A reported failure fails it.
    if (failure.isNull())
        finish(!session.isNull());
    else
        notifyOwner(false);
}

void InitializeFacebook::finish(bool isAuthenticated)
{
    if (isAuthenticated) {
        getFacebookProxy()->setIsConnected();
        // Queued before the owner is notified, while the sequence is sure to be still waiting for
        // this step.
        appendToOwner(make<GetMe>());
    }
    sendNotification(Notifications::SET_INIT_STEP_VALUE, SOCIAL_ANSWERED_SHARE);
    notifyOwner(true);
}

} // namespace vt
