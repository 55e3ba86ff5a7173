#include "devserver/DevServer.h"

#include "devserver/Fields.h"
#include "devserver/HttpServer.h"
#include "devserver/SocialNetwork.h"
#include "devserver/StaticFiles.h"
#include "hosts/common/Addresses.h"
#include "platform/base/Numbers.h"

#include <httplib.h>

namespace vt::devserver {

namespace {

using httplib::Request;
using httplib::Response;

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr std::size_t LARGEST_BODY = 8192;

/// A connection holds a worker while it is open: an idle one for a second at most, a slow one until its request's
/// deadline. Each open page keeps up to six, so this many serve about ten pages at once.
constexpr std::size_t THREAD_COUNT = 64;
constexpr std::size_t REQUESTS_PER_CONNECTION = 1000;
constexpr time_t IDLE_CONNECTION_SECONDS = 1;
/// On loopback a request comes in at once; only a stalled or hostile sender takes this long.
constexpr std::chrono::seconds REQUEST_TIME{3};
/// Far more than a browser sends, and few enough headers that holding them costs nothing.
constexpr std::size_t LARGEST_HEAD = 64 * 1024;

std::string signingValueIn(const std::string& settings)
{
    Json parsed;
    try {
        parsed = Json::parse(settings);
    } catch (const DataError&) {
        // The parser's own words may quote the file, which holds the signing value.
        throw std::runtime_error("the settings are not valid JSON");
    }
    std::string value = parsed["SigningValue"].text();
    if (value.empty())
        throw std::runtime_error("the settings have no \"SigningValue\"");
    return value;
}

} // namespace

DevServer::DevServer(Options options)
    : _options(std::move(options))
    , _database(_options.databaseFile)
    , _api(_database, signingValueIn(_options.settings))
    , _http(std::make_unique<HttpServer>(REQUEST_TIME, LARGEST_HEAD))
{
    routeGameApi();
    routeSinks();
    routeFiles();
    listen();
}

DevServer::~DevServer()
{
    _http->stop();
    _listener.join();
}

template <class Work>
auto DevServer::answering(Work work)
{
    return [this, work](const Request& request, Response& response) {
        Json answer;
        try {
            const std::lock_guard lock(_oneAtATime);
            answer = work(request);
            answer.set("Success", true);
        } catch (const std::exception& error) {
            answer = Json::object({{"Success", false}, {"Error", error.what()}});
        }
        // The page may have been opened as "localhost", which is another origin than the address in the settings.
        response.set_header("Access-Control-Allow-Origin", "*");
        response.set_content(answer.serialize(), "application/json");
    };
}

void DevServer::routeGameApi()
{
    // A signed id is Base64 and may hold slashes, so it is all the rest of the path.
    _http->Get("/api/leaderboard/([^/]{1,9})/([^/]{1,9})/(.{1,512})", answering([this](const Request& request) {
                   const auto number = [&](std::size_t group) {
                       return parseNumber(request.matches.str(group)).value_or(-1);
                   };
                   return _api.leaderboard(number(1), number(2), request.matches.str(3));
               }));
    _http->Get("/api/unlocked/(.{1,512})",
               answering([this](const Request& request) { return _api.unlocked(request.matches.str(1)); }));
    _http->Post("/api/score",
                answering([this](const Request& request) { return _api.score(request.get_param_value("Data")); }));
    _http->Post("/api/unlock",
                answering([this](const Request& request) { return _api.unlock(request.get_param_value("Data")); }));
}

void DevServer::routeSinks()
{
    _http->Post("/social/me", answering([this](const Request& request) {
                    return socialProfile(_database, request.get_param_value("name"));
                }));
    _http->Post("/social/feed", answering([this](const Request& request) {
                    // Written as JSON, so that no control character reaches the terminal.
                    _options.report("Feed post: " + Json(request.get_param_value("description")).serialize());
                    return Json::object();
                }));
    _http->Post("/collect", answering([this](const Request& request) {
                    _options.report("Analytics event: " + checkedLabel("ea", request.get_param_value("ea")));
                    return Json::object();
                }));
}

void DevServer::routeFiles()
{
    _http->Get("/social/sdk\\.js", [](const Request&, Response& response) {
        response.set_content(readWholeFile(VOSTRAND_SDK_FILE).value_or(""), "application/javascript");
    });
    _http->Get("/settings\\.json", [this](const Request&, Response& response) {
        response.set_content(withPort(_options.settings, std::to_string(port())), "application/json");
    });
    _http->Get(".{1,512}",
               [this](const Request& request, Response& response) { serveFile(_options.folders, request, response); });
}

void DevServer::listen()
{
    _http->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(THREAD_COUNT).release(); };
    _http->set_payload_max_length(LARGEST_BODY);
    _http->set_keep_alive_max_count(REQUESTS_PER_CONNECTION);
    _http->set_keep_alive_timeout(IDLE_CONNECTION_SECONDS);
    _http->set_tcp_nodelay(true);
    _http->set_default_headers({{"Cache-Control", "no-cache"}});
    // The library's default would share a port with a server that is already running on it.
    _http->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    const int wanted = _options.port;
    if (wanted == 0)
        _options.port = _http->bind_to_any_port(LOOPBACK);
    if (wanted == 0 ? _options.port < 0 : !_http->bind_to_port(LOOPBACK, wanted))
        throw std::runtime_error("cannot listen on port " + std::to_string(wanted));

    _listener = std::thread([this] { _http->listen_after_bind(); });
    // Stopping a server that has not started yet would be lost.
    while (!_http->is_running())
        std::this_thread::yield();
}

} // namespace vt::devserver
