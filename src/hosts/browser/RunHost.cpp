#include "hosts/RunHost.h"

#include "hosts/browser/BrowserHost.h"
#include "hosts/common/GameLoop.h"

#include <emscripten/bind.h>
#include <emscripten/em_macros.h>

#include <cstdlib>

namespace vt {

namespace {

ScriptValue hostingPage()
{
    return ScriptValue::module_property("page");
}

/// Runs the work, and has the page show its message for an error that escapes.
template <class Work>
bool succeeds(Work work)
{
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        hostingPage().call<void>("fail", std::string(error.what()));
        return false;
    }
}

class BrowserRun;

/// The run that the page's frames drive. They reach it through a plain export, which costs the page a fraction of a
/// call into a bound object, and the page makes sixty of them a second.
BrowserRun* framedRun = nullptr;

/// The running game as the page sees it. The page owns it, since main() returns before the first frame.
class BrowserRun {
public:
    explicit BrowserRun(const std::function<void()>& start)
        : _loop(_host, start)
    {
        framedRun = this;
    }

    BrowserRun(const BrowserRun&) = delete;
    BrowserRun& operator=(const BrowserRun&) = delete;

    ~BrowserRun()
    {
        if (framedRun == this)
            framedRun = nullptr;
    }

    void refresh(double nowMilliseconds, int canvasWidth, int canvasHeight, std::uint32_t newsCount)
    {
        succeeds([&] {
            _host.beginFrame(nowMilliseconds, {canvasWidth, canvasHeight}, newsCount);
            _loop.refresh(nowMilliseconds);
        });
    }

    void setActive(bool isActive)
    {
        succeeds([&] { _host.window().setActive(isActive); });
    }

private:
    BrowserHost _host{hostingPage()};
    GameLoop _loop;
};

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void vostrandRefresh(double nowMilliseconds, int canvasWidth, int canvasHeight,
                                                     std::uint32_t newsCount)
{
    if (framedRun)
        framedRun->refresh(nowMilliseconds, canvasWidth, canvasHeight, newsCount);
}

int runHost(const std::function<void()>& start)
{
    emscripten::class_<BrowserRun>("Run")
        .smart_ptr<std::shared_ptr<BrowserRun>>("RunHandle")
        .function("setActive", &BrowserRun::setActive);

    const bool hasStarted = succeeds([&] { hostingPage().call<void>("drive", std::make_shared<BrowserRun>(start)); });
    return hasStarted ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace vt
