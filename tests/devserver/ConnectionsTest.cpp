/*
 * Drives a development server over raw loopback sockets with slow, flooding, ambiguous or joined
 * requests, and checks what it answers, refuses or cuts off. The Connections fixture starts a
 * server on a temporary folder for each test and gathers the lines it reports. Tests write bytes
 * through RawClient, whose receive() runs until the server closes or time is up. The statuses are
 * then picked out of the raw answer, and the reports show which events were run.
 */
#include "devserver/DevServer.h"
#include "hosts/desktop/FileDescriptor.h"

#include <arpa/inet.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <poll.h>
#include <regex>
#include <sys/socket.h>

namespace vt::test {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

long long millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

/// A client that writes HTTP by hand to the server on loopback, in ways that a browser would not.
class RawClient {
public:
    explicit RawClient(int port)
        : _socket(socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(connect(_socket.number(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }

    /// False once the server has closed the connection.
    bool send(std::string_view bytes)
    {
        while (!bytes.empty()) {
            // Without MSG_NOSIGNAL, writing to a connection that the server has closed would raise
            // SIGPIPE and end the whole test program instead of returning false.
            const ssize_t sent = ::send(_socket.number(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    /// What arrives until the server closes the connection, or the time is up.
    std::string receive(std::chrono::milliseconds patience = 5s)
    {
        std::string bytes;
        const Clock::time_point end = Clock::now() + patience;
        for (Clock::time_point now = Clock::now(); now < end; now = Clock::now()) {
            pollfd waiting{_socket.number(), POLLIN, 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now);
            // The milliseconds left are rounded down, so one is added: with 0.4 ms to go, a wait
            // of 0 would spin until the end. After a timeout or an interrupted poll the loop
            // condition decides whether to go on.
            if (poll(&waiting, 1, static_cast<int>(left.count()) + 1) <= 0)
                continue;
            std::array<char, 4096> part{};
            const ssize_t got = recv(_socket.number(), part.data(), part.size(), 0);
            if (got <= 0)
                break;
            bytes.append(part.data(), static_cast<std::size_t>(got));
        }
        return bytes;
    }

    /// Throws away what has arrived, without waiting; false once the server has closed the connection.
    bool drain()
    {
        std::array<char, 4096> part{};
        for (;;) {
            const ssize_t got = recv(_socket.number(), part.data(), part.size(), MSG_DONTWAIT);
            // Nothing to read yet means that the connection is still open; any other error, such
            // as a reset, counts as closed.
            if (got < 0)
                return errno == EAGAIN || errno == EWOULDBLOCK;
            if (got == 0)
                return false;
        }
    }

private:
    FileDescriptor _socket;
};

/// The status of each answer in what the server sent.
std::vector<int> statusesIn(const std::string& bytes)
{
    static const std::regex STATUS_LINE("HTTP/1\\.1 (\\d{3}) ");
    std::vector<int> statuses;
    for (auto match = std::sregex_iterator(bytes.begin(), bytes.end(), STATUS_LINE); match != std::sregex_iterator();
         ++match)
        statuses.push_back(std::stoi(match->str(1)));
    return statuses;
}

long residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    // The second number in statm is the resident size in pages; the first, the total size, is read
    // and overwritten.
    statm >> pages >> pages;
    return pages * sysconf(_SC_PAGESIZE);
}

const std::string HEAD = "GET /data/help.json HTTP/1.1\r\nHost: 127.0.0.1\r\n";
const std::string REQUEST = HEAD + "\r\n";
// Asking for the close lets receive() return once the answer is complete, not when its patience
// runs out.
const std::string LAST_REQUEST = HEAD + "Connection: close\r\n\r\n";

// Builds a complete form post. Text in more has to be whole header lines with their line breaks,
// as the blank line follows it directly. For the event "one" the body is ea=one and the length 6.
std::string collect(const std::string& event, const std::string& more = "")
{
    const std::string body = "ea=" + event;
    return "POST /collect HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
           "Content-Length: "
           + std::to_string(body.size()) + "\r\n" + more + "\r\n" + body;
}

class Connections : public testing::Test {
protected:
    Connections()
    {
        std::filesystem::create_directories(_folder / "site");
        _server.emplace(
            devserver::DevServer::Options{.settings = R"({"SigningValue": "secret"})",
                                          .folders = {(_folder / "site").string(), VOSTRAND_SOURCE_DIR "/assets"},
                                          .report = [this](const std::string& line) {
                                              // The server may report from a thread of its own
                                              // while a test reads the list, so both sides take
                                              // the lock.
                                              const std::lock_guard lock(_reportsGuard);
                                              _reports.push_back(line);
                                          }});
    }

    ~Connections() override
    {
        // The server goes first, so nothing is still serving or reporting while the folder is
        // taken away.
        _server.reset();
        std::filesystem::remove_all(_folder);
    }

    int port() const { return _server->port(); }
    const std::filesystem::path& folder() const { return _folder; }

    std::vector<std::string> reports()
    {
        const std::lock_guard lock(_reportsGuard);
        return _reports;
    }

private:
    // The process id keeps test programs that run at the same time out of each other's folders.
    std::filesystem::path _folder = testing::TempDir() + "vostrand-site-" + std::to_string(getpid());
    std::mutex _reportsGuard;
    std::vector<std::string> _reports;
    std::optional<devserver::DevServer> _server;
};

} // namespace

TEST_F(Connections, FortySlowOrKeptAliveConnectionsLeaveAWorkerForTheNextRequest)
{
    constexpr int CROWD = 40;
    // At 200 ms a round this ends the nudging after some ten seconds, even if done is never set.
    constexpr int MOST_NUDGES = 50;
    struct Crowd {
        const char* name;
        std::string opening;
        /// Sent on each connection every little while, so that none of them is idle.
        std::string nudge;
    };
    for (const Crowd& crowd :
         {Crowd{"trickling a header", HEAD + "X-Slow: ", "x"}, Crowd{"kept alive", REQUEST, REQUEST}}) {
        std::vector<std::unique_ptr<RawClient>> clients;
        for (int count = 0; count < CROWD; ++count) {
            clients.push_back(std::make_unique<RawClient>(port()));
            clients.back()->send(crowd.opening);
        }
        std::atomic<bool> done = false;
        std::thread nudging([&] {
            for (int nudge = 0; nudge < MOST_NUDGES && !done; ++nudge) {
                std::this_thread::sleep_for(200ms);
                for (const auto& client : clients) {
                    // Draining also empties the answers of the kept-alive connections, which would
                    // otherwise pile up in the socket, and it skips connections that the server
                    // has closed.
                    if (client->drain())
                        client->send(crowd.nudge);
                }
            }
        });
        std::this_thread::sleep_for(300ms);

        RawClient next(port());
        const Clock::time_point start = Clock::now();
        // If no worker is free, receive() gives up after five seconds with an empty answer, and
        // both checks below fail.
        next.send(LAST_REQUEST);
        const std::string answer = next.receive();
        const long long took = millisecondsSince(start);
        done = true;
        nudging.join();

        EXPECT_EQ(statusesIn(answer), std::vector{200}) << crowd.name;
        EXPECT_LT(took, 1000) << crowd.name;
    }
}

TEST_F(Connections, ARequestThatTricklesInIsCutOff)
{
    constexpr int MOST_DRIPS = 40;
    RawClient slow(port());
    slow.send(HEAD + "X-Slow: ");
    const Clock::time_point start = Clock::now();
    bool open = true;
    for (int drip = 0; drip < MOST_DRIPS && open; ++drip) {
        std::this_thread::sleep_for(250ms);
        // A byte every 250 ms keeps the connection from ever looking idle, so a limit on idle time
        // alone would not close it. The 40 drips last ten seconds, well past the six allowed
        // below.
        open = slow.drain() && slow.send("x");
    }
    EXPECT_FALSE(open);
    EXPECT_LT(millisecondsSince(start), 6000);
}

TEST_F(Connections, AFloodOfHeadersIsRefusedEarlyAndLeavesNoLastingGrowth)
{
    constexpr int LINES_A_PART = 10'000;
    constexpr int PARTS = 300;
    // A worker's first request takes a few megabytes under the sanitizers; this flood's headers, kept, take hundreds.
    constexpr long MOST_GROWTH = 32L << 20;
    // Each line is 6 bytes, so a part holds 60,000 and all 300 parts come to 18 million bytes.
    std::string part;
    for (int line = 0; line < LINES_A_PART; ++line)
        part += "h: 1\r\n";
    const long before = residentBytes();

    RawClient flooding(port());
    flooding.send(HEAD);
    int sent = 0;
    while (sent < PARTS && flooding.send(part))
        ++sent;
    flooding.send("\r\n");
    const std::string answer = flooding.receive();

    ASSERT_EQ(statusesIn(answer).size(), 1U) << answer;
    EXPECT_GE(statusesIn(answer)[0], 400);
    EXPECT_LT(statusesIn(answer)[0], 500);
    // Fewer parts than planned shows that the server closed the connection during the flood and
    // did not read it to the end.
    EXPECT_LT(sent, PARTS);
    EXPECT_LT(residentBytes() - before, MOST_GROWTH);
}

TEST_F(Connections, ARequestWhoseLengthIsUnclearIsRefusedAndWhatItHidesIsNotRun)
{
    for (const char* framing : {"Content-Length: 5\r\nContent-Length: 60", "Content-Length: 5abc", "Content-Length: +5",
                                "Content-Length: 5, 99", "Content-Length: 5\r\nTransfer-Encoding: chunked"}) {
        RawClient client(port());
        // The body is 5 bytes, which fits a length of 5 and is also a complete, empty chunked
        // body. Under either reading, the bytes sent next would look like a new request.
        client.send("POST /collect HTTP/1.1\r\nHost: 127.0.0.1\r\n" + std::string(framing) + "\r\n\r\n0\r\n\r\n");
        // Apart, so that the hidden request does not depend on how requests sent together are read.
        std::this_thread::sleep_for(50ms);
        client.send(collect("hidden"));
        EXPECT_EQ(statusesIn(client.receive()), std::vector{400}) << framing;
    }
    EXPECT_THAT(reports(), testing::IsEmpty());
}

TEST_F(Connections, RequestsSentTogetherAreAllAnsweredInOrder)
{
    RawClient client(port());
    client.send(collect("one") + REQUEST + collect("two", "Connection: close\r\n"));
    EXPECT_EQ(statusesIn(client.receive()), (std::vector{200, 200, 200}));
    // All three statuses are equal, so the order shows only here.
    EXPECT_THAT(reports(), testing::ElementsAre("Analytics event: one", "Analytics event: two"));
}

TEST_F(Connections, ALinkIsFollowedOnlyWhileItStaysInsideTheFolder)
{
    namespace fs = std::filesystem;
    std::ofstream(folder() / "secret.txt") << "far away";
    std::ofstream(folder() / "site" / "kept.txt") << "inside";
    // Link targets are relative to the site folder: out.txt and up lead one level above it, the
    // first to a file and the second to a folder, while in.txt stays inside.
    fs::create_symlink("../secret.txt", folder() / "site" / "out.txt");
    fs::create_directory_symlink("..", folder() / "site" / "up");
    fs::create_symlink("kept.txt", folder() / "site" / "in.txt");

    for (const char* path : {"/out.txt", "/up/secret.txt"}) {
        RawClient client(port());
        client.send("GET " + std::string(path) + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
        const std::string answer = client.receive();
        EXPECT_THAT(statusesIn(answer), testing::ElementsAre(testing::AnyOf(403, 404))) << path;
        EXPECT_THAT(answer, testing::Not(testing::HasSubstr("far away"))) << path;
    }
    RawClient client(port());
    client.send("GET /in.txt HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    const std::string answer = client.receive();
    EXPECT_EQ(statusesIn(answer), std::vector{200});
    EXPECT_THAT(answer, testing::EndsWith("\r\n\r\ninside"));
}

TEST(DevServerSettings, ABrokenFileIsReportedWithoutItsContents)
{
    try {
        // The \x01 escape ends before the t and puts a raw control character into a JSON string,
        // which JSON does not allow.
        const devserver::DevServer server({.settings = "{\"SigningValue\": \"s3cr\x01t\"}"});
        ADD_FAILURE() << "the settings were taken";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::Not(testing::HasSubstr("s3cr")));
        EXPECT_THAT(error.what(), testing::HasSubstr("settings"));
    }
}

} // namespace vt::test
