/*
 * Asks the social network for the player, through the host's extension or the browser's SDK, and
 * accepts an answer only if it carries an id. Both ways meet in finish(), which stores the player
 * and queues GetState. They differ on failure: the extension's way lets the sequence go on as a
 * guest, while the SDK's way fails the step.
 */
#include "core/commands/facebook/GetMe.h"

#include "core/commands/state/GetState.h"
#include "core/proxies/FacebookProxy.h"
#include "core/utils/LooseJson.h"
#include "kelp/Log.h"

namespace vt {

namespace {

/// An error can come as an ordinary answer, and scores must not be posted under an empty id.
bool namesAUser(const Json& answer)
{
    return !textOf(answer["id"]).empty();
}

} // namespace

void GetMe::execute(const Notification&)
{
    Log::debug("[GetMe -> execute]", this);
    const FormFields parameters{{"fields", "id,name,friends"}};
    if (ISocialExtension* native = extension()) {
        native->graphRequest("/me", "GET", parameters);
        awaitEvent([this](SocialEvent event, const Json& answer) { return onNativeEvent(event, answer); });
    } else {
        // The callback holds a shared pointer to this command, which keeps it alive until the
        // answer arrives.
        bridge().api("/me", parameters, [self = shared(*this)](const Json& answer, const Json& failure) {
            self->onSdkAnswer(answer, failure);
        });
    }
}

bool GetMe::onNativeEvent(SocialEvent event, const Json& answer)
{
    // Other events, such as a finished dialog, are not the answer to this request; returning false
    // keeps the wait open.
    if (event != SocialEvent::RawResponse && event != SocialEvent::RequestFailed)
        return false;

    if (namesAUser(answer)) {
        finish(answer);
    } else {
        // A phone must start without a network, so the sequence goes on for a guest.
        getFacebookProxy()->setIsConnected(false);
        notifyOwner(true);
    }
    // Both outcomes end the wait, so a second response cannot run finish() again.
    return true;
}

void GetMe::onSdkAnswer(const Json& answer, const Json& failure)
{
    if (namesAUser(answer)) {
        Log::info("GetMe [COMPLETE]", this);
        finish(answer);
    } else {
        Log::error("GetMe [FAILED]", this);
        // An error sent as an ordinary answer leaves failure null, and then the answer itself is
        // the only thing that explains it.
        Log::errorObject(failure.isNull() ? answer : failure, this);
        notifyOwner(false);
    }
}

void GetMe::finish(const Json& user)
{
    getFacebookProxy()->setOwner(user);
    // Has to be queued before notifyOwner(), which lets the sequence move on and perhaps end
    // without the new step.
    appendToOwner(make<GetState>());
    Log::debug("Friends: " + std::to_string(user["friends"]["data"].items().size()), this);
    const bool wasTaken = notifyOwner(true);
    Log::debug(wasTaken ? "NotifyOwner: true" : "NotifyOwner: false", this);
}

} // namespace vt
