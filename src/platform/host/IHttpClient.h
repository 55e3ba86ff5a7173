#pragma once

#include <functional>
#include <string>

namespace vt {

struct HttpRequest {
    enum class Method { Get, Post };

    /// An "http://" or "https://" address, or one relative to the game's content.
    std::string url;
    Method method = Method::Get;
    /// Form-encoded; sent with a POST only.
    std::string body;
};

struct HttpResponse {
    /// 0 when no answer came. A content file that was read from disk has 200, a missing one 404.
    int status = 0;
    std::string body;
    /// Why no answer came; empty when one did.
    std::string error;

    bool isSuccess() const { return error.empty() && status >= 200 && status < 300; }
};

/// Requests that never block a frame. Each ends exactly once: by answer, by error, or after 20 s without progress.
class IHttpClient {
public:
    using Completion = std::function<void(HttpResponse)>;
    /// The total is 0 while it is unknown.
    using Progress = std::function<void(std::size_t loaded, std::size_t total)>;

    virtual ~IHttpClient() = default;

    /// The callbacks are held until the request ends, and are called only from IHost::deliverCompletions().
    virtual void send(HttpRequest request, Completion onComplete, Progress onProgress = {}) = 0;
};

} // namespace vt
