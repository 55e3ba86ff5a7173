/*
 * Sends requests through the page and matches its news to the waiting callbacks by the id that the
 * bridge gave each request.
 */
#include "hosts/browser/FetchHttpClient.h"

namespace vt {

FetchHttpClient::FetchHttpClient(ScriptValue bridge)
    : _bridge(std::move(bridge))
{
}

void FetchHttpClient::send(HttpRequest request, Completion onComplete, Progress onProgress)
{
    const bool isPost = request.method == HttpRequest::Method::Post;
    // A null body marks a request that is not a POST; a POST with an empty body still passes a
    // string.
    const int id = _bridge.call<int>("send", request.url, isPost ? ScriptValue(request.body) : ScriptValue::null());
    _waiting[id] = {std::move(onComplete), std::move(onProgress)};
}

void FetchHttpClient::deliver()
{
    forEachIn(_bridge.call<ScriptValue>("takeNews"), [this](const ScriptValue& news) {
        const auto waiting = _waiting.find(news["id"].as<int>());
        // After abandon() the page may still report on old requests, whose ids are no longer
        // known.
        if (waiting == _waiting.end())
            return;

        if (news["hasEnded"].as<bool>()) {
            // The callback is moved out and its entry erased before the call, so it may send or
            // abandon requests itself without touching an entry in use.
            const Completion onComplete = std::move(waiting->second.onComplete);
            _waiting.erase(waiting);
            onComplete({news["status"].as<int>(), bytesOf(news["body"]), news["error"].as<std::string>()});
        } else if (const Progress& onProgress = waiting->second.onProgress) {
            onProgress(news["loaded"].as<std::size_t>(), news["total"].as<std::size_t>());
        }
    });
}

} // namespace vt
