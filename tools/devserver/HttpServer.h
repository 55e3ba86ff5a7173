#pragma once

#include <httplib.h>

#include <chrono>

namespace vt::devserver {

/// The HTTP library's server with the limits that its settings cannot give: each connection is read through one
/// ConnectionStream, so that a request has a deadline and a longest head and those sent together are all answered,
/// and a request whose length could be read in two ways is refused and ends its connection.
class HttpServer : public httplib::Server {
public:
    HttpServer(std::chrono::milliseconds requestTime, std::size_t headBytes);

private:
    bool process_and_close_socket(socket_t socket) override;

    std::chrono::milliseconds _requestTime;
    std::size_t _headBytes;
};

} // namespace vt::devserver
