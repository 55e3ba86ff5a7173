/*
 * Moves bytes between a socket and the HTTP library, with limits on time and head size. For each
 * request the owner calls awaitRequest, beginRequest and, once the head is read, endHead. Reads
 * are served from one buffer that is refilled only when empty, so what a client sent ahead waits
 * there for the next request.
 */
#include "devserver/ConnectionStream.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstring>
#include <poll.h>

namespace vt::devserver {

namespace {

using std::chrono::milliseconds;

// Takes getpeername or getsockname. On failure ip and port keep what the caller put there.
template <class Name>
void addressOf(socket_t socket, Name name, std::string& ip, int& port)
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    std::array<char, INET_ADDRSTRLEN> text{};
    // The server listens on IPv4 loopback only.
    if (name(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0 && address.sin_family == AF_INET
        && inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size())) {
        ip = text.data();
        port = ntohs(address.sin_port);
    }
}

} // namespace

ConnectionStream::ConnectionStream(socket_t socket, Limits limits)
    : _socket(socket)
    , _limits(limits)
{
}

bool ConnectionStream::awaitRequest(milliseconds idle) const
{
    // Buffered bytes have already left the socket, so polling would not report them.
    return !_cutOff && (_start < _end || waitFor(POLLIN, idle));
}

void ConnectionStream::beginRequest()
{
    _deadline = Clock::now() + _limits.requestTime;
    _inHead = true;
    _headLeft = _limits.headBytes;
}

bool ConnectionStream::is_readable() const
{
    return !_cutOff && (_start < _end || waitFor(POLLIN, readWait()));
}

bool ConnectionStream::is_writable() const
{
    return waitFor(POLLOUT, _limits.writeWait);
}

ssize_t ConnectionStream::read(char* into, std::size_t size)
{
    // The buffer is refilled only if neither the cut-off nor the head's limit has ended reading.
    if (_cutOff || (_inHead && _headLeft == 0) || (_start == _end && !fill())) {
        _cutOff = true;
        return -1;
    }
    // The client has closed the connection: an ordinary end, which does not set the cut-off.
    if (_start == _end)
        return 0;
    std::size_t taken = std::min(size, _end - _start);
    if (_inHead) {
        // With 100 head bytes left, a read of 500 gets at most 100, and the next one fails unless
        // endHead came first.
        taken = std::min(taken, _headLeft);
        _headLeft -= taken;
    }
    std::memcpy(into, _buffer.data() + _start, taken);
    _start += taken;
    return static_cast<ssize_t>(taken);
}

ssize_t ConnectionStream::write(const char* from, std::size_t size)
{
    if (!waitFor(POLLOUT, _limits.writeWait))
        return -1;
    ssize_t sent = 0;
    // MSG_NOSIGNAL turns a vanished client into an error instead of a signal that would end the
    // process. Fewer bytes than asked may be sent.
    do
        sent = send(_socket, from, size, MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    return sent;
}

void ConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const
{
    addressOf(_socket, getpeername, ip, port);
}

void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const
{
    addressOf(_socket, getsockname, ip, port);
}

bool ConnectionStream::waitFor(short events, milliseconds most) const
{
    pollfd waiting{_socket, events, 0};
    int ready = 0;
    // A negative time would make poll wait without end, and readWait is negative once the deadline
    // has passed. Hang-ups and errors count as ready too, so the following read reports them.
    do
        ready = poll(&waiting, 1, static_cast<int>(std::max(most, milliseconds(0)).count()));
    while (ready < 0 && errno == EINTR);
    return ready > 0;
}

milliseconds ConnectionStream::readWait() const
{
    // Rounded up, so that a wait never ends just before the deadline without reaching it.
    return std::min(_limits.readWait, std::chrono::ceil<milliseconds>(_deadline - Clock::now()));
}

/// False when nothing came in time or the connection failed; true with nothing read when the client closed it.
bool ConnectionStream::fill()
{
    if (!waitFor(POLLIN, readWait()))
        return false;
    ssize_t got = 0;
    do
        got = recv(_socket, _buffer.data(), _buffer.size(), 0);
    while (got < 0 && errno == EINTR);
    // Overwrites the buffer from its beginning, so this may only be called when everything in it
    // has been read.
    _start = 0;
    _end = static_cast<std::size_t>(std::max<ssize_t>(got, 0));
    return got >= 0;
}

} // namespace vt::devserver
