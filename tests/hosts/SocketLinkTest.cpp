/*
 * Tests messages between processes over Unix datagram sockets, where the name "game" becomes the
 * file game.socket in a shared folder. Death tests play the other process: the child leaves
 * through _Exit, so no destructors run and its socket file stays behind. What a child changes in
 * memory is lost to the parent, but what it sends is not.
 */
#include "hosts/desktop/SocketLink.h"

#include "hosts/TemporaryFolder.h"
#include "hosts/desktop/FileDescriptor.h"

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/un.h>

namespace vt::test {

class LocalLink : public testing::Test {
protected:
    Subscription connect(SocketLink& through)
    {
        return through.connect("game", [this](const LinkMessage& message) {
            received.push_back(message.caller + ' ' + message.method + ' ' + message.argument);
        });
    }

    void sendRaw(const std::string& bytes)
    {
        // The address starts zeroed, so copying at most one byte less than the array keeps the
        // terminating zero.
        sockaddr_un address{.sun_family = AF_UNIX};
        (folder / "game.socket").copy(address.sun_path, sizeof address.sun_path - 1);
        // A datagram socket keeps message boundaries, so even the empty junk is a message of its
        // own.
        const FileDescriptor sender(socket(AF_UNIX, SOCK_DGRAM, 0));
        ASSERT_GE(sendto(sender.number(), bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&address),
                         sizeof address),
                  0);
    }

    /// The other process ends without tidying up.
    static void inAnotherProcess(const std::function<bool()>& work)
    {
        EXPECT_EXIT(std::_Exit(work() ? 0 : 1), testing::ExitedWithCode(0), "");
    }

    // Declared before the link, so the folder is removed only after the link is gone.
    TemporaryFolder folder;
    SocketLink link{folder.path()};
    std::vector<std::string> received;
};

TEST_F(LocalLink, AnotherProcessIsHeardAndJunkIsNot)
{
    const Subscription connection = connect(link);
    for (const std::string& junk :
         std::vector<std::string>{"", "\xff\xfe", "[1]", R"({"caller":1,"method":"x"})", std::string(60'000, '[')})
        sendRaw(junk);
    inAnotherProcess([this] {
        SocketLink other(folder.path());
        other.send("nobody", {"console", "lost", ""});
        other.send("game", {"console", "requestInfo", "now"});
        return true;
    });

    // One call must get past five pieces of junk to reach the real message.
    link.deliver();
    EXPECT_THAT(received, testing::ElementsAre("console requestInfo now"));
}

TEST_F(LocalLink, ANameIsTakenOnlyWhileItsHolderLives)
{
    Subscription connection;
    // The child assigns its own copy of the variable. The parent's stays empty, and only the file
    // without a holder remains.
    inAnotherProcess([&] { return static_cast<bool>(connection = connect(link)); });
    ASSERT_TRUE(std::filesystem::exists(folder / "game.socket"));

    connection = connect(link);
    EXPECT_TRUE(connection);
    // Now the parent holds the name, so a connection from another process must be refused.
    inAnotherProcess([this] { return !connect(link); });

    link.send("game", {"a", "b", "c"});
    link.deliver();
    EXPECT_THAT(received, testing::ElementsAre("a b c"));
}

TEST_F(LocalLink, AFolderThatOthersCanEnterIsNotUsed)
{
    std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
    EXPECT_FALSE(connect(link));
}

} // namespace vt::test
