#pragma once

#include "platform/base/Clock.h"
#include "platform/host/IHttpClient.h"

#include <memory>
#include <vector>

namespace vt {

/// Requests to servers, driven a step at a time from the game's thread.
class CurlHttpClient : public IHttpClient {
public:
    /// The clock tells when a request has stalled.
    explicit CurlHttpClient(const IClock& clock);
    ~CurlHttpClient() override;

    void send(HttpRequest request, Completion onComplete, Progress onProgress = {}) override;

    /// Moves the transfers on, and calls back for progress and for those that have ended.
    void deliver();
    void abandon();

    /// Sleeps until a transfer has something to do, at most for the time given. For callers without a frame loop.
    void wait(int milliseconds);

    bool isIdle() const { return _transfers.empty(); }

private:
    class Transfer;

    const IClock& _clock;
    std::shared_ptr<void> _multi;
    std::vector<std::shared_ptr<Transfer>> _transfers;
};

} // namespace vt
