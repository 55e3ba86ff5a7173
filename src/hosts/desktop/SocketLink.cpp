/*
 * Carries messages between programs of one user through Unix datagram sockets, one file per name.
 * A receiver claims a name by lock and then binds its socket; a sender makes a socket for each
 * message. Both get their path from socketPath(), which refuses a folder that others could enter.
 * Sending reports no failure.
 */
#include "hosts/desktop/SocketLink.h"

#include "hosts/desktop/FileDescriptor.h"
#include "platform/data/Form.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <array>

namespace vt {

namespace {

// recv() cuts a longer datagram to this size.
constexpr std::size_t MAX_MESSAGE_BYTES = 40'000;

int makeDatagramSocket()
{
    // Non-blocking, so that polling an empty inbox or sending to a full one returns at once.
    return socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

/// Calls bind() or connect().
bool attach(decltype(&connect) call, const FileDescriptor& socket, const std::string& path)
{
    sockaddr_un address{.sun_family = AF_UNIX};
    // One byte is left out of the copy, so the zeroed address keeps its terminator.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    return call(socket.number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

class SocketInbox : public PolledLink::Inbox {
public:
    explicit SocketInbox(std::string path)
        : _path(std::move(path))
        , _lock(open((_path + ".lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR))
    {
    }

    /// The lock, not the socket, says who has the name: it ends with its process, while a socket's file stays behind.
    bool claim()
    {
        if (flock(_lock.number(), LOCK_EX | LOCK_NB) != 0)
            return false;
        // Removing the old file is allowed only under the lock, or a running program would lose
        // its socket. Were it left, bind() would fail because the address exists.
        unlink(_path.c_str());
        return attach(bind, _socket, _path);
    }

    std::optional<std::string> take() override
    {
        const ssize_t size = recv(_socket.number(), _buffer.data(), _buffer.size(), 0);
        // An empty queue and an error both give none, whereas a datagram of zero bytes is a real,
        // empty message.
        if (size < 0)
            return std::nullopt;
        return std::string(_buffer.data(), static_cast<std::size_t>(size));
    }

private:
    std::string _path;
    FileDescriptor _lock;
    FileDescriptor _socket{makeDatagramSocket()};
    std::array<char, MAX_MESSAGE_BYTES> _buffer{};
};

} // namespace

SocketLink::SocketLink(std::string folder)
    : _folder(std::move(folder))
{
}

std::optional<std::string> SocketLink::socketPath(const std::string& name) const
{
    // The result of mkdir() is ignored, as the folder usually exists; the check below decides.
    // lstat() does not follow a symbolic link, so a link in the folder's place is refused. Mode
    // 0700 passes, 0755 does not.
    mkdir(_folder.c_str(), S_IRWXU);
    struct stat folder { };
    const bool isPrivate = lstat(_folder.c_str(), &folder) == 0 && S_ISDIR(folder.st_mode) && folder.st_uid == geteuid()
                           && (folder.st_mode & (S_IRWXG | S_IRWXO)) == 0;

    std::string path = _folder + '/' + encodeUrlComponent(name) + ".socket";
    // The terminator needs room as well, hence >= and not >.
    if (!isPrivate || path.size() >= sizeof sockaddr_un::sun_path)
        return std::nullopt;
    return path;
}

std::unique_ptr<PolledLink::Inbox> SocketLink::open(const std::string& name)
{
    const auto path = socketPath(name);
    if (!path)
        return nullptr;
    auto inbox = std::make_unique<SocketInbox>(*path);
    return inbox->claim() ? std::move(inbox) : nullptr;
}

void SocketLink::transmit(const std::string& name, const std::string& bytes)
{
    const FileDescriptor sender(makeDatagramSocket());
    // When nobody listens under the name, connecting fails and the message is dropped.
    if (const auto path = socketPath(name); path && attach(::connect, sender, *path))
        ::send(sender.number(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

} // namespace vt
