#include "devserver/HttpServer.h"

#include "devserver/ConnectionStream.h"
#include "platform/base/Strings.h"

#include <algorithm>

namespace vt::devserver {

namespace {

using namespace std::chrono;

/// Where a reader in front of the server could find another end of the body than the library does. The library takes
/// the first of several lengths and the digits that begin any text, reads to the end of the connection for a coding
/// that it does not know, and prefers chunks where a length is given too.
bool hasUnclearLength(const httplib::Request& request)
{
    const std::size_t lengths = request.get_header_value_count("Content-Length");
    const std::size_t codings = request.get_header_value_count("Transfer-Encoding");
    if (lengths + codings > 1)
        return true;
    if (lengths == 1) {
        const std::string length = request.get_header_value("Content-Length");
        return length.empty()
               || !std::all_of(length.begin(), length.end(), [](char c) { return c >= '0' && c <= '9'; });
    }
    return codings == 1 && toLower(request.get_header_value("Transfer-Encoding")) != "chunked";
}

} // namespace

HttpServer::HttpServer(milliseconds requestTime, std::size_t headBytes)
    : _requestTime(requestTime)
    , _headBytes(headBytes)
{
    set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        if (!hasUnclearLength(request))
            return HandlerResponse::Unhandled;
        response.status = 400;
        response.set_content("The length of the request is unclear.\n", "text/plain");
        return HandlerResponse::Handled;
    });
}

bool HttpServer::process_and_close_socket(socket_t socket)
{
    const auto wait = [](time_t s, time_t us) { return duration_cast<milliseconds>(seconds(s) + microseconds(us)); };
    ConnectionStream connection(socket, {wait(read_timeout_sec_, read_timeout_usec_),
                                         wait(write_timeout_sec_, write_timeout_usec_), _requestTime, _headBytes});
    bool answered = true;
    for (std::size_t left = keep_alive_max_count_; left > 0 && svr_sock_ != INVALID_SOCKET; --left) {
        if (!connection.awaitRequest(seconds(keep_alive_timeout_sec_)))
            break;
        connection.beginRequest();
        bool clientCloses = false;
        bool unclear = false;
        answered = process_request(connection, left == 1, clientCloses, [&](httplib::Request& request) {
            connection.endHead();
            // What follows a body of unclear length cannot be told from it, so the answer ends the connection.
            unclear = hasUnclearLength(request);
            if (unclear) {
                request.headers.erase("Connection");
                request.set_header("Connection", "close");
            }
        });
        if (!answered || clientCloses || unclear || connection.isCutOff())
            break;
    }
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return answered;
}

} // namespace vt::devserver
