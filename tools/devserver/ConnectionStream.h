#pragma once

#include <httplib.h>

#include <array>
#include <chrono>

namespace vt::devserver {

/// One connection as the HTTP library reads and writes it. The library's own stream lasts for one request and drops
/// what it has read beyond it; this one lasts as long as the connection, so that requests sent together are all
/// answered. It also cuts off a request that has not come in whole by its deadline or whose head is too long, so that
/// a slow or endless sender gives its worker back.
class ConnectionStream : public httplib::Stream {
public:
    struct Limits {
        /// For each wait for the client to send or to take more.
        std::chrono::milliseconds readWait;
        std::chrono::milliseconds writeWait;
        /// From a request's first byte to its last.
        std::chrono::milliseconds requestTime;
        std::size_t headBytes;
    };

    ConnectionStream(socket_t socket, Limits limits);

    /// Waits that long for another request to begin; false when none does. A client that has gone counts as one that
    /// began, and reading tells.
    bool awaitRequest(std::chrono::milliseconds idle) const;
    /// Starts the deadline and the count of head bytes of a request that has begun.
    void beginRequest();
    /// The rest is the body, whose length the library checks by itself.
    void endHead() { _inHead = false; }
    /// After a failed read nothing more is read, since what follows cannot be told from the rest of a request.
    bool isCutOff() const { return _cutOff; }

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* into, std::size_t size) override;
    ssize_t write(const char* from, std::size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return _socket; }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::size_t BUFFER_BYTES = 4096;

    bool waitFor(short events, std::chrono::milliseconds most) const;
    std::chrono::milliseconds readWait() const;
    bool fill();

    socket_t _socket;
    Limits _limits;
    std::array<char, BUFFER_BYTES> _buffer{};
    std::size_t _start = 0;
    std::size_t _end = 0;
    Clock::time_point _deadline;
    bool _inHead = false;
    std::size_t _headLeft = 0;
    bool _cutOff = false;
};

} // namespace vt::devserver
