/*
 * Carries the start-up of the game through overrides of the base application's hooks. initialize()
 * runs the base step first, then publishes this object for sharedApplication(), makes the trace
 * field and settles the layout scale. The commands are bound to notification names and the proxies
 * registered on the facade, so other code reaches them through it rather than through this class.
 * buildInterface() adds the shell and then waits for either outcome of initialization, upon which
 * the host is told once that the first screen is up.
 */
#include "core/VTApplication.h"

#include "core/Notifications.h"
#include "core/commands/application/InitializeApplication.h"
#include "core/commands/facebook/ConnectToFacebook.h"
#include "core/commands/facebook/PostToWall.h"
#include "core/commands/leaderboard/GetLeaderboard.h"
#include "core/commands/leaderboard/SaveScore.h"
#include "core/commands/state/GetState.h"
#include "core/commands/tracking/TrackEvent.h"
#include "core/proxies/ApplicationProxy.h"
#include "core/proxies/FacebookProxy.h"
#include "core/proxies/LeaderboardProxy.h"
#include "core/ui/ScreenShell.h"
#include "core/utils/CreateLinked.h"
#include "kelp/Log.h"
#include "kelp/mvc/proxies/AssetsProxy.h"
#include "kelp/mvc/proxies/LibraryProxy.h"
#include "kelp/mvc/proxies/SoundProxy.h"
#include "platform/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace vt {

namespace {

constexpr double REFERENCE_SCREEN_WIDTH = 1024;
constexpr Rect TRACE_FIELD_FRAME{550, 80, 400, 810};

// The pointer is weak, so this record does not keep the application alive. Once the application is
// gone, lock() gives an empty pointer and sharedApplication() returns null.
struct SharedApplication {
    std::weak_ptr<VTApplication> application;
};

std::shared_ptr<TextField> makeTraceField()
{
    auto field = make<TextField>();
    field->setWordWrap(true);
    field->setPosition(TRACE_FIELD_FRAME.topLeft());
    field->setWidth(TRACE_FIELD_FRAME.width);
    field->setHeight(TRACE_FIELD_FRAME.height);
    return field;
}

} // namespace

VTApplication::VTApplication(bool isMobile)
    : _isMobile(isMobile)
{
}

// The result is a plain pointer that owns nothing: use it at once and check it for null, rather
// than storing it.
VTApplication* VTApplication::sharedApplication()
{
    return Runtime::shared<SharedApplication>().application.lock().get();
}

// For example, a width of 768 gives 0.75, and 2048 gives 2, which is above the 1.7 of
// isHighDensity(). The reference width is a double, so the division keeps its fraction.
double VTApplication::scaleForScreen(int width)
{
    // The layouts fit the commonest screens as they stand.
    switch (width) {
    case 960:
    case 1136: return 1;
    case 480: return 0.5;
    default: return width / REFERENCE_SCREEN_WIDTH;
    }
}

void VTApplication::trace(std::string_view line) const
{
    _traceField->setText(_traceField->text() + std::string(line));
}

void VTApplication::initialize()
{
    Application::initialize();
    Log::init(this, "_vtDebug");
    Runtime::shared<SharedApplication>().application = shared(*this);
    // trace() and traceField() dereference this pointer, so they can be used only from here on.
    _traceField = makeTraceField();
    // Off mobile the scale keeps its initial 1, whatever the width of the stage.
    if (_isMobile)
        _appScale = scaleForScreen(Stage::instance().stageWidth());
}

void VTApplication::buildInterface()
{
    Application::buildInterface();
    shell = addChild(createLinked<ScreenShell>(SHELL_CLASS));

    // These come after the shell's mediator, which by then has put up the title screen or the error box.
    for (const auto end : {Notifications::INITIALIZATION_COMPLETE, Notifications::INITIALIZATION_FAILED})
        _startUpEnd += facade().observe(end, [this](const Notification&) { announceFirstScreen(); });
}

void VTApplication::registerCommands()
{
    facade().registerCommand<InitializeApplication>(Notifications::INITIALIZE);
    facade().registerCommand<ConnectToFacebook>(Notifications::FACEBOOK_LOGIN);
    facade().registerCommand<GetState>(Notifications::GET_STATE_REMOTE);
    facade().registerCommand<SaveScore>(Notifications::SAVE_SCORE);
    facade().registerCommand<GetLeaderboard>(Notifications::GET_LEADERBOARD);
    facade().registerCommand<PostToWall>(Notifications::POST_FACEBOOK);
    facade().registerCommand<TrackEvent>(Notifications::START_TRACKING);
}

void VTApplication::registerProxies()
{
    facade().registerProxy(make<ApplicationProxy>());
    facade().registerProxy(make<FacebookProxy>());
    facade().registerProxy(make<LibraryProxy>());
    facade().registerProxy(make<AssetsProxy>());
    facade().registerProxy(make<SoundProxy>());
    facade().registerProxy(make<LeaderboardProxy>());
}

// The cast is to a reference, so a shell of another class throws std::bad_cast instead of giving
// null. It needs the shell that buildInterface() adds.
ScreenShell& VTApplication::screenShell() const
{
    return dynamic_cast<ScreenShell&>(*shell);
}

void VTApplication::announceFirstScreen()
{
    // Both outcomes lead here. Letting go of both subscriptions first means that a later
    // notification of either kind does not tell the host again.
    _startUpEnd.clear();
    Runtime::current().host().firstScreenShown();
}

} // namespace vt
