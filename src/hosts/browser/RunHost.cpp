#include "hosts/RunHost.h"

#include "hosts/browser/BrowserHost.h"
#include "hosts/common/GameLoop.h"

#include <emscripten/bind.h>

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

/// The running game as the page sees it. The page owns it, since main() returns before the first frame.
class BrowserRun {
public:
    explicit BrowserRun(const std::function<void()>& start)
        : _loop(_host, start)
    {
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

int runHost(const std::function<void()>& start)
{
    emscripten::class_<BrowserRun>("Run")
        .smart_ptr<std::shared_ptr<BrowserRun>>("RunHandle")
        .function("refresh", &BrowserRun::refresh)
        .function("setActive", &BrowserRun::setActive);

    const bool hasStarted = succeeds([&] { hostingPage().call<void>("drive", std::make_shared<BrowserRun>(start)); });
    return hasStarted ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace vt
