/*
 * Asks for the permissions held by the FacebookProxy and reduces the reply from either the
 * extension or the SDK to signed in or not.
 */
#include "core/commands/facebook/LogIn.h"

#include "core/proxies/FacebookProxy.h"
#include "kelp/Log.h"

namespace vt {

void LogIn::execute(const Notification&)
{
    const std::string& permissions = getFacebookProxy()->getPermisions();
    if (ISocialExtension* native = extension()) {
        native->authenticate(permissions);
        awaitEvent([this](SocialEvent event, const Json&) {
            // The first event settles the matter: one of these three means signed in, and any
            // other counts as a refusal.
            finish(event == SocialEvent::DialogFinished || event == SocialEvent::LoggedIn
                   || event == SocialEvent::RawResponse);
            return true;
        });
    } else {
        // The failure argument is ignored, as a null session already says that the sign-in did not
        // succeed.
        bridge().login(Json::object({{"scope", permissions}}),
                       [self = shared(*this)](const Json& session, const Json&) { self->finish(!session.isNull()); });
    }
}

void LogIn::finish(bool isSignedIn)
{
    if (isSignedIn) {
        Log::debug("Facebook log in complete", this);
        getFacebookProxy()->setIsConnected();
    }
    notifyOwner(isSignedIn);
}

} // namespace vt
