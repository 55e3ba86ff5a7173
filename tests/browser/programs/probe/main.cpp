// Prints what the host tells it, and uses the host as the test asks over the local link.

#include "hosts/RunHost.h"
#include "platform/Runtime.h"
#include "platform/base/Numbers.h"
#include "platform/display/Stage.h"
#include "platform/host/ILocalLink.h"
#include "platform/host/ISocialBridge.h"
#include "platform/host/ISoundOutput.h"
#include "platform/host/IStorage.h"
#include "platform/host/IWindow.h"

namespace vt::test {

// Constructing a Probe does all the wiring. From then on it acts only in callbacks: orders from
// the local link go to obey(), which picks a handler by the order's method name, and each outcome
// becomes one printed line.
class Probe {
public:
    // The link and the listeners are connected before the stage line is printed and
    // firstScreenShown() is called, so a test that waits for either can send orders at once.
    Probe()
    {
        IWindow& window = _host.window();
        _subscriptions += _host.localLink().connect("probe", [this](const LinkMessage& order) { obey(order); });
        _subscriptions += window.activated.listen([this] { _host.print("activated"); });
        _subscriptions += window.deactivated.listen([this] { _host.print("deactivated"); });
        // Cancels a change that would end in Upright and sets the flag to false for every other
        // target.
        _subscriptions += window.orientationChanging.listen(
            [](OrientationChange& change) { change.isCancelled = change.after == Orientation::Upright; });
        _subscriptions += Stage::instance().inputEvent().listen([this](const Input& input) { print(input); });
        _host.print("stage " + pointText({1.0 * window.stageWidth(), 1.0 * window.stageHeight()}));
        _host.firstScreenShown();
    }

private:
    // Rounds both coordinates, so {99.6, 20.2} prints as "100,20".
    static std::string pointText(Point point)
    {
        return std::to_string(roundToInt(point.x)) + ',' + std::to_string(roundToInt(point.y));
    }

    // Keys print on both down and up, pointers only on Down. Input must hold one of these two
    // types, because std::get throws on anything else.
    void print(const Input& input)
    {
        if (const auto* key = std::get_if<KeyInput>(&input))
            _host.print("key " + std::to_string(static_cast<int>(key->key)) + (key->isDown ? " down" : " up"));
        else if (const auto& pointer = std::get<PointerInput>(input); pointer.phase == PointerInput::Phase::Down)
            _host.print((pointer.isTouch ? "touch " : "mouse ") + pointText(pointer.position));
    }

    void obey(const LinkMessage& order)
    {
        if (order.method == "fetch")
            fetch(order.argument);
        else if (order.method == "play")
            play(order.argument);
        else if (order.method == "store")
            store(order.argument);
        else if (order.method == "social")
            startSocial();
        else
            throw std::runtime_error("unknown order");
    }

    void fetch(const std::string& url)
    {
        // An empty error means that an answer came, whatever its status: a 404 without a body
        // prints "fetched 404 0".
        _host.http().send({url}, [this](const HttpResponse& response) {
            _host.print(response.error.empty()
                            ? "fetched " + std::to_string(response.status) + ' ' + std::to_string(response.body.size())
                            : "no answer");
        });
    }

    void play(const std::string& url)
    {
        // The callback takes its own copy of url, because the order it refers to may be gone when
        // the sound ends. A second play order replaces the channel kept from the first.
        _channel =
            _host.sound().play({.url = url, .loops = 2, .onComplete = [this, url] { _host.print("ended " + url); }});
    }

    void store(const std::string& text)
    {
        // Reads before it writes, so that the line names the text being replaced; the first store
        // prints "replaced nothing". If the read throws, nothing is written.
        try {
            const auto before = _host.storage().read("note");
            _host.storage().write("note", text);
            _host.print("replaced " + before.value_or("nothing"));
        } catch (const StorageError&) {
            _host.print("storage failed");
        }
    }

    void startSocial()
    {
        // Catches only what is thrown during the call itself. The sign-in line is printed from the
        // callback.
        try {
            _host.socialBridge()->init("probe", Json::object(), [this](const Json& result, const Json&) {
                _host.print("signed in as " + result["userID"].text("nobody"));
            });
        } catch (const std::runtime_error&) {
            _host.print("no SDK");
        }
    }

    // Set before the constructor's body runs, which already uses it.
    IHost& _host = Runtime::current().host();
    // Holds the registrations whose callbacks capture this.
    Subscriptions _subscriptions;
    std::unique_ptr<ISoundChannel> _channel;
};

} // namespace vt::test

int main()
{
    return vt::runHost([] { vt::Runtime::shared<vt::test::Probe>(); });
}
