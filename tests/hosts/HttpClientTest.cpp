/*
 * Runs the desktop HTTP client against a real server on a local port and against files in a
 * temporary folder. A test starts a request and then calls deliver on its own thread until the
 * callback has stored a response. Stalls are measured on a virtual clock that the test advances,
 * while the polling sleeps in real time. The /drip route sends one byte for each permit, so a test
 * decides how far an answer has come.
 */
#include "hosts/TemporaryFolder.h"
#include "hosts/desktop/DesktopHttpClient.h"
#include "support/VirtualClock.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <semaphore>

namespace vt::test {

using namespace std::chrono_literals;

class HttpClient : public testing::Test {
protected:
    HttpClient()
    {
        using httplib::Request;
        using httplib::Response;
        _server.Post("/echo", [](const Request& in, Response& out) {
            out.set_content(in.get_param_value("name"), "text/plain");
        });
        _server.Get("/refuse", [](const Request&, Response& out) { out.status = 503; });
        _server.Get("/to-file", [](const Request&, Response& out) { out.set_redirect("file:///etc/passwd"); });
        // Three bytes, each when the test allows it.
        _server.Get("/drip", [this](const Request&, Response& out) {
            // A length of 3 is announced, so a body that ends sooner can be told from a whole one.
            out.set_content_provider(3, "text/plain", [this](std::size_t, std::size_t, httplib::DataSink& sink) {
                drips.acquire();
                return !isCut && sink.write("x", 1);
            });
        });
        _server.set_keep_alive_max_count(1);
        base = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
        // The port is bound before the thread starts, so the base address is already settled. The
        // wait below keeps a test from sending, or the destructor from stopping the server, too
        // early.
        _listening = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running())
            std::this_thread::yield();
    }

    ~HttpClient() override
    {
        // The flag goes up before the permit is given, or a provider woken by it could write
        // another byte. Without the permit, a provider blocked in acquire would keep the server
        // from ending.
        isCut = true;
        drips.release();
        client.abandon();
        _server.stop();
    }

    void start(HttpRequest request)
    {
        response.reset();
        loaded = 0;
        client.send(
            std::move(request), [this](HttpResponse answer) { response = std::move(answer); },
            [this](std::size_t bytes, std::size_t) { loaded = bytes; });
        // Even an immediate failure has to wait for deliver and must not arrive inside send.
        EXPECT_FALSE(response);
    }

    void deliverUntil(const std::function<bool()>& condition)
    {
        // Gives up after 30,000 sleeps of at least 1 ms, so half a minute or more. A response ends
        // the wait even if the condition does not hold.
        for (int attempt = 0; attempt < 30'000 && !condition() && !response; ++attempt) {
            client.deliver();
            std::this_thread::sleep_for(1ms);
        }
    }

    HttpResponse outcome()
    {
        deliverUntil([] { return false; });
        // Throws, and so fails the test, if no answer came in time.
        return response.value();
    }

    HttpResponse fetch(HttpRequest request)
    {
        start(std::move(request));
        return outcome();
    }

    void drip()
    {
        drips.release();
        deliverUntil([this, before = loaded] { return loaded > before; });
    }

    TemporaryFolder folder;
    VirtualClock clock;
    DesktopHttpClient client{ContentFolder(folder / "content"), clock};
    std::string base;
    std::optional<HttpResponse> response;
    std::size_t loaded = 0;
    std::counting_semaphore<> drips{0};
    std::atomic<bool> isCut = false;

private:
    httplib::Server _server;
    // Declared after the server, so it is joined before the server is destroyed.
    std::jthread _listening;
};

TEST_F(HttpClient, AServersAnswerArrivesWithItsStatus)
{
    // In a form, + is a space, %26 is & and %C3%AB is ë in UTF-8.
    const HttpResponse echo = fetch({base + "/echo", HttpRequest::Method::Post, "name=Zo%C3%AB+%26+co"});
    EXPECT_TRUE(echo.isSuccess());
    EXPECT_EQ(echo.body, "Zoë & co");
    EXPECT_EQ(fetch({base + "/refuse"}).status, 503);
}

TEST_F(HttpClient, ARequestWithoutAWholeAnswerEndsInAnError)
{
    for (const std::string& url : std::vector<std::string>{"http://127.0.0.1:1/", "http://", base + "/to-file"})
        EXPECT_NE(fetch({url}).error, "") << url;

    start({base + "/drip"});
    drip();
    // One byte of three has come. The next permit now ends the body instead of adding to it.
    isCut = true;
    drips.release();
    EXPECT_NE(outcome().error, "");
}

TEST_F(HttpClient, ASlowAnswerIsWaitedForUntilItStallsForTwentySeconds)
{
    start({base + "/drip"});
    for (int byte = 0; byte < 2; ++byte) {
        drip();
        // The second round ends 38 s after the start but 19 s after the last byte, so each byte
        // must restart the count. One more second makes the silence 20 s.
        clock.advance(19'000);
        client.deliver();
        ASSERT_FALSE(response);
    }

    clock.advance(1'000);
    client.deliver();
    ASSERT_TRUE(response);
    EXPECT_NE(response->error, "");
}

TEST_F(HttpClient, ARelativeAddressIsAFileOfTheContentAndOfNothingElse)
{
    folder.write("content/assets/a.txt", "inside");
    // This file exists beside the content folder, so a 404 for it below means refusal, not
    // absence.
    folder.write("secret.txt", "outside");

    EXPECT_EQ(fetch({"assets/a.txt?nocache=12"}).body, "inside");
    for (const std::string& url :
         std::vector<std::string>{"assets/b.txt", "assets", "../secret.txt", "assets/../../secret.txt",
                                  folder / "secret.txt", "file://" + folder / "secret.txt"})
        EXPECT_EQ(fetch({url}).status, 404) << url;
}

} // namespace vt::test
