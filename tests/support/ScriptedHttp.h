#pragma once

#include "hosts/desktop/CurlHttpClient.h"

#include <optional>

namespace vt::test {

/// Answers requests in the next tick: by the newest rule whose pattern the address contains, else from the content
/// files. Without a rule, no server can be reached.
class ScriptedHttp : public IHttpClient {
public:
    /// Giving no response leaves the request hanging.
    using Handler = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    explicit ScriptedHttp(const IClock& clock);

    void send(HttpRequest request, Completion onComplete, Progress onProgress = {}) override;

    void handle(std::string pattern, Handler handler);
    void serve(std::string pattern, std::string body, int status = 200);
    /// No answer comes, as when the server is down.
    void fail(std::string pattern);
    /// The request stays open until answer() is called for it, or fails after 20 s as a real one would.
    void hang(std::string pattern);
    /// Removes the rules with this pattern.
    void restore(const std::string& pattern);

    /// Ends the oldest hanging request that matches, in the next tick. Throws when there is none.
    void answer(const std::string& pattern, HttpResponse response);

    /// Absolute addresses without a rule go out through the desktop's client, and the next tick waits for them.
    void useRealNetwork();

    /// What the content holds under a relative address, whatever the rules.
    static HttpResponse content(const std::string& url);

    /// The requests made so far whose address contains the pattern, oldest first.
    std::vector<HttpRequest> requests(const std::string& pattern = {}) const;
    void forgetRequests() { _log.clear(); }

    void deliver();
    void abandon();

private:
    struct Rule {
        std::string pattern;
        Handler handler;
    };

    struct Pending {
        std::string url;
        double sentAt;
        std::optional<HttpResponse> response;
        Completion onComplete;
        Progress onProgress;
    };

    Handler handlerFor(const std::string& url) const;

    const IClock& _clock;
    std::vector<Rule> _rules;
    std::vector<Pending> _pending;
    std::vector<HttpRequest> _log;
    std::unique_ptr<CurlHttpClient> _network;
};

} // namespace vt::test
