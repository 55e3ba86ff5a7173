/*
 * Sends a GET through the host's HTTP client and sorts the one answer: the body for a success,
 * otherwise the client's error or a message made from the status.
 */
#include "platform/load/Fetch.h"

#include "platform/Runtime.h"

namespace vt {

void fetch(const std::string& url, LoadCallbacks<std::string> callbacks)
{
    // Taken out before the rest moves into the completion handler, because send() wants it
    // separately.
    auto onProgress = std::move(callbacks.onProgress);
    auto onComplete = [url, callbacks = std::move(callbacks)](HttpResponse response) {
        if (response.isSuccess())
            callbacks.onLoaded(std::move(response.body));
        else if (response.error.empty())
            callbacks.onFailed("HTTP status " + std::to_string(response.status) + " for " + url);
        else
            callbacks.onFailed(response.error);
    };
    Runtime::current().host().http().send({url}, std::move(onComplete), std::move(onProgress));
}

double loadedFraction(std::size_t loaded, std::size_t total)
{
    return total == 0 ? 0 : static_cast<double>(loaded) / static_cast<double>(total);
}

} // namespace vt
