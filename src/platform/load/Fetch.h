#pragma once

#include "platform/host/IHttpClient.h"

namespace vt {

/// How a load by address ends. Exactly one of the first two is called, in a later tick.
template <class Content>
struct LoadCallbacks {
    std::function<void(Content)> onLoaded;
    std::function<void(const std::string& error)> onFailed;
    IHttpClient::Progress onProgress;
};

/// Loads the text or bytes at an address. An answer whose status is no success counts as a failure.
void fetch(const std::string& url, LoadCallbacks<std::string> callbacks);

/// The share loaded; 0 while the total is unknown.
double loadedFraction(std::size_t loaded, std::size_t total);

} // namespace vt
