#pragma once

#include "hosts/browser/ScriptValue.h"
#include "platform/host/IHttpClient.h"

#include <map>

namespace vt {

/// Requests through the browser's fetch(). Relative addresses are relative to the page.
class FetchHttpClient : public IHttpClient {
public:
    explicit FetchHttpClient(ScriptValue bridge);

    void send(HttpRequest request, Completion onComplete, Progress onProgress = {}) override;

    void deliver();
    void abandon() { _waiting.clear(); }

private:
    struct Callbacks {
        Completion onComplete;
        Progress onProgress;
    };

    ScriptValue _bridge;
    std::map<int, Callbacks> _waiting;
};

} // namespace vt
