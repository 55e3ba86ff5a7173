/*
 * Runs HTTP requests on one curl multi handle without blocking the game's thread. send() only adds
 * a transfer; nothing moves until deliver() lets curl work, notes which transfers have ended and
 * then calls back. A transfer's outcome stays empty while it runs. Whatever ends it, be it curl, a
 * stall or a failed setup, is recorded there and reported by deliver(), never from inside send().
 */
#include "hosts/desktop/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace vt {

namespace {

// Counted from the last growth of the body, or from the sending before any arrives, so a slow but
// steady download may take longer.
constexpr double STALL_MILLISECONDS = 20'000;
constexpr std::size_t MAX_BODY_BYTES = std::size_t{64} << 20U;
constexpr long MAX_REDIRECTS = 5;

} // namespace

/// One request, which is part of the multi handle for as long as it lives.
class CurlHttpClient::Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request, Completion onComplete, Progress onProgress, double now)
        : _multi(multi)
        , _onComplete(std::move(onComplete))
        , _onProgress(std::move(onProgress))
        , _lastProgressTime(now)
    {
        if (_easy)
            configure(request);
        // The failure is kept as an outcome, so the caller still gets its completion from the next
        // deliver().
        if (!_easy || curl_multi_add_handle(_multi, _easy.get()) != CURLM_OK)
            _outcome = CURLE_FAILED_INIT;
    }

    // Curl holds this object's address as its write target, so the object must stay where it is.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // This body runs before the members are destroyed, so the easy handle leaves the multi handle
    // before its own cleanup, the order curl asks for.
    ~Transfer() { curl_multi_remove_handle(_multi, _easy.get()); }

    bool hasEnded() const { return _outcome.has_value(); }

    void endIfNamedBy(const CURLMsg& message)
    {
        if (message.msg == CURLMSG_DONE && message.easy_handle == _easy.get())
            _outcome = message.data.result;
    }

    void watchProgress(double now)
    {
        // Without new bytes only a stall can matter. A transfer that has ended is left out, so
        // that a timeout does not replace its real result.
        if (_body.size() == _reportedBytes) {
            if (!hasEnded() && now - _lastProgressTime >= STALL_MILLISECONDS)
                _outcome = CURLE_OPERATION_TIMEDOUT;
            return;
        }
        _reportedBytes = _body.size();
        _lastProgressTime = now;

        // The announced length is that of the compressed body, which may be passed.
        curl_off_t announced = 0;
        // Curl gives -1 for an unknown length, which is passed on as 0. If 1000 bytes were
        // announced and 3000 have been unpacked, the total is reported as 3000.
        curl_easy_getinfo(_easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        if (_onProgress)
            _onProgress(_reportedBytes, announced > 0 ? std::max<std::size_t>(announced, _reportedBytes) : 0);
    }

    void complete()
    {
        // Only a failed transfer sets the error. Any answer from the server, a 404 included, is
        // passed on with its status.
        if (_outcome != CURLE_OK)
            return _onComplete({.error = curl_easy_strerror(_outcome.value_or(CURLE_FAILED_INIT))});

        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // The body is moved out, so this may run only once for a transfer.
        _onComplete({.status = static_cast<int>(status), .body = std::move(_body)});
    }

private:
    void configure(const HttpRequest& request)
    {
        CURL* easy = _easy.get();
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        // Keeps curl from using signals, which would act on the whole process.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        // A proxy named in the environment would look for the local services on its own machine.
        if (request.url.starts_with("http://127.0.0.1:"))
            curl_easy_setopt(easy, CURLOPT_PROXY, "");
        // Curl takes its own copy of the body, because the request is gone once send() returns.
        // Setting it also makes the request a POST.
        if (request.method == HttpRequest::Method::Post)
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }

    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* transfer)
    {
        std::string& body = static_cast<Transfer*>(transfer)->_body;
        // Taking fewer bytes than offered makes curl end the transfer with a write error.
        if (body.size() + count > MAX_BODY_BYTES)
            return 0;
        body.append(bytes, count);
        return count;
    }

    CURLM* _multi;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
    Completion _onComplete;
    Progress _onProgress;
    std::string _body;
    std::size_t _reportedBytes = 0;
    double _lastProgressTime;
    std::optional<CURLcode> _outcome;
};

CurlHttpClient::CurlHttpClient(const IClock& clock)
    : _clock(clock)
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // The deleter runs even for a null handle, so the global setup is undone when the constructor
    // throws below.
    _multi.reset(curl_multi_init(), [](CURLM* multi) {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    });
    if (!_multi)
        throw std::runtime_error("the HTTP client could not be started");
}

// Members are destroyed in reverse order, so the transfers leave the multi handle before it is
// cleaned up.
CurlHttpClient::~CurlHttpClient() = default;

void CurlHttpClient::send(HttpRequest request, Completion onComplete, Progress onProgress)
{
    _transfers.push_back(std::make_shared<Transfer>(_multi.get(), request, std::move(onComplete), std::move(onProgress),
                                                    _clock.milliseconds()));
}

void CurlHttpClient::deliver()
{
    if (isIdle())
        return;

    int count = 0;
    curl_multi_perform(_multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &count)) {
        for (const auto& transfer : _transfers)
            transfer->endIfNamedBy(*message);
    }

    // A callback may send another request and so change the list. The copy keeps the loop valid
    // and each transfer alive through its own callbacks.
    const auto snapshot = _transfers;
    for (const auto& transfer : snapshot) {
        // Progress comes before completion, so the last bytes are reported while the body is still
        // there.
        transfer->watchProgress(_clock.milliseconds());
        if (transfer->hasEnded()) {
            // Removed before its callback, so the last completion already finds the client idle.
            std::erase(_transfers, transfer);
            transfer->complete();
        }
    }
}

void CurlHttpClient::abandon()
{
    // Destroying the transfers ends them without a completion.
    _transfers.clear();
}

// This only sleeps; the caller has to call deliver() afterwards to move anything on.
void CurlHttpClient::wait(int milliseconds)
{
    if (!isIdle())
        curl_multi_poll(_multi.get(), nullptr, 0, milliseconds, nullptr);
}

} // namespace vt
