/*
 * Holds scripted and content answers back from send() until deliver(), so that their completions
 * do not run inside the call that made the request. Rules are tried newest first; a request whose
 * handler gives nothing stays pending until answer() fills it in or the clock passes the limit.
 * With the real network on, absolute addresses that match no rule bypass the pending list and go
 * to the curl client, which deliver() then waits for.
 */
#include "support/ScriptedHttp.h"

#include "hosts/common/Addresses.h"
#include "hosts/desktop/ContentFolder.h"
#include "platform/base/Strings.h"

#include <stdexcept>
#include <utility>

namespace vt::test {

namespace {

// Measured on the clock handed in, so under a virtual clock a test reaches it by advancing time.
constexpr double HANG_LIMIT_MILLISECONDS = 20'000;
constexpr int NETWORK_WAIT_MILLISECONDS = 10;
// At 10 ms asked for each wait, 2000 of them come to 20 s in one deliver().
constexpr int MAX_NETWORK_WAITS = 2000;

HttpResponse unreachable()
{
    return {.error = "the server cannot be reached"};
}

} // namespace

ScriptedHttp::ScriptedHttp(const IClock& clock)
    : _clock(clock)
{
}

void ScriptedHttp::send(HttpRequest request, Completion onComplete, Progress onProgress)
{
    // Logged before a rule is looked up, so requests() also shows those that hang, fail or go out
    // to the network.
    _log.push_back(request);

    std::optional<HttpResponse> response;
    // An empty handler means that no rule matched. A rule that matched and returns nothing leaves
    // the response unset, which is what marks the request as hanging.
    if (const Handler handler = handlerFor(request.url))
        response = handler(request);
    else if (!isAbsoluteAddress(request.url))
        response = content(request.url);
    else if (_network)
        return _network->send(std::move(request), std::move(onComplete), std::move(onProgress));
    else
        response = unreachable();

    _pending.push_back(
        {request.url, _clock.milliseconds(), std::move(response), std::move(onComplete), std::move(onProgress)});
}

ScriptedHttp::Handler ScriptedHttp::handlerFor(const std::string& url) const
{
    // Walks backwards so that a later rule overrides an earlier one, which counts again once
    // restore() has removed the later pattern.
    for (auto rule = _rules.rbegin(); rule != _rules.rend(); ++rule) {
        if (contains(url, rule->pattern))
            return rule->handler;
    }
    return {};
}

void ScriptedHttp::handle(std::string pattern, Handler handler)
{
    _rules.push_back({std::move(pattern), std::move(handler)});
}

void ScriptedHttp::serve(std::string pattern, std::string body, int status)
{
    handle(std::move(pattern),
           [response = HttpResponse{status, std::move(body)}](const HttpRequest&) { return response; });
}

void ScriptedHttp::fail(std::string pattern)
{
    handle(std::move(pattern), [](const HttpRequest&) { return unreachable(); });
}

void ScriptedHttp::hang(std::string pattern)
{
    handle(std::move(pattern), [](const HttpRequest&) { return std::nullopt; });
}

void ScriptedHttp::restore(const std::string& pattern)
{
    std::erase_if(_rules, [&](const Rule& rule) { return rule.pattern == pattern; });
}

void ScriptedHttp::answer(const std::string& pattern, HttpResponse response)
{
    // Requests that already have their response are passed over, so two calls with the same
    // pattern end two different requests.
    for (Pending& pending : _pending) {
        if (!pending.response && contains(pending.url, pattern)) {
            pending.response = std::move(response);
            return;
        }
    }
    throw std::logic_error("no hanging request matches " + pattern);
}

void ScriptedHttp::useRealNetwork()
{
    _network = std::make_unique<CurlHttpClient>(_clock);
}

HttpResponse ScriptedHttp::content(const std::string& url)
{
    // Hand-edited data comes from its source, so that a change shows without a bake.
    if (url.starts_with("assets/data/")) {
        // A file that the source folder cannot give falls through to the content folder below.
        if (auto source = ContentFolder(VOSTRAND_SOURCE_DIR).fetch(url); source.isSuccess())
            return source;
    }
    return ContentFolder(VOSTRAND_CONTENT_DIR).fetch(url);
}

std::vector<HttpRequest> ScriptedHttp::requests(const std::string& pattern) const
{
    auto matching = _log;
    std::erase_if(matching, [&](const HttpRequest& request) { return !contains(request.url, pattern); });
    return matching;
}

void ScriptedHttp::deliver()
{
    std::vector<Pending> ended;
    // The list is swapped out first, so that requests still hanging go back into an empty one in
    // their old order.
    for (Pending& pending : std::exchange(_pending, {})) {
        if (!pending.response && _clock.milliseconds() - pending.sentAt >= HANG_LIMIT_MILLISECONDS)
            pending.response = HttpResponse{.error = "timed out"};
        (pending.response ? ended : _pending).push_back(std::move(pending));
    }

    // Completions run after the sorting, because one of them may call send(); what that adds to
    // _pending waits for the next deliver().
    for (Pending& pending : ended) {
        HttpResponse response = std::move(pending.response).value_or(unreachable());
        // Progress is told once, as complete, and only for a success: a body of 300 bytes reports
        // 300 of 300.
        if (pending.onProgress && response.isSuccess())
            pending.onProgress(response.body.size(), response.body.size());
        pending.onComplete(std::move(response));
    }

    for (int waits = 0; _network && !_network->isIdle() && waits < MAX_NETWORK_WAITS; ++waits) {
        _network->wait(NETWORK_WAIT_MILLISECONDS);
        _network->deliver();
    }
}

void ScriptedHttp::abandon()
{
    // Dropped without calling their completions.
    _pending.clear();
    if (_network)
        _network->abandon();
}

} // namespace vt::test
