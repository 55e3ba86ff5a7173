/*
 * Extends the application's start-up steps with what a device needs, each override running the
 * base version first. After that, window events drive it: turns away from landscape are cancelled,
 * and the sound is muted on deactivation and put back on activation, with two flags carrying the
 * state between them.
 */
#include "core/mobile/VTMobile.h"

#include "core/Notifications.h"
#include "core/assets/Catalogues.h"
#include "core/mobile/commands/GetLocalState.h"
#include "core/mobile/commands/SaveLevelState.h"
#include "core/mobile/commands/SaveVolumeState.h"
#include "core/proxies/ApplicationProxy.h"
#include "core/ui/ScreenShell.h"
#include "core/ui/VTView.h"
#include "core/utils/CreateLinked.h"
#include "kelp/Log.h"
#include "kelp/mvc/mediators/KelpMediator.h"
#include "platform/Runtime.h"
#include "platform/host/IWindow.h"

namespace vt {

namespace {

// A turn from RotatedLeft to RotatedRight passes, while a turn to any other orientation is
// cancelled before it takes effect.
void keepToLandscape(OrientationChange& change)
{
    if (change.after != Orientation::RotatedLeft && change.after != Orientation::RotatedRight)
        change.isCancelled = true;
}

} // namespace

VTMobile::VTMobile()
    : VTApplication(true)
{
}

void VTMobile::initialize()
{
    VTApplication::initialize();
    IWindow& window = Runtime::current().host().window();
    Log::debugObject(
        Json::object(
            {{"AppScale", appScale()}, {"ScreenWidth", window.stageWidth()}, {"ScreenHeight", window.stageHeight()}}),
        this);
    _deviceEvents += window.activated.listen([this] { onActivate(); });
    _deviceEvents += window.deactivated.listen([this] { onDeactivate(); });
}

void VTMobile::initializeStage()
{
    VTApplication::initializeStage();
    _deviceEvents += Runtime::current().host().window().orientationChanging.listen(keepToLandscape);
    // The view is made from its registered name, so a class has to be registered under
    // PRELOADER_CLASS before this runs.
    screenShell().showPreloader(createLinked<VTView>(PRELOADER_CLASS));
    announceFirstScreen();
}

void VTMobile::registerCommands()
{
    VTApplication::registerCommands();
    // GetState sends the first two of these notifications without knowing which command answers
    // them.
    facade().registerCommand<GetLocalState>(Notifications::GET_STATE_LOCAL);
    facade().registerCommand<SaveLevelState>(Notifications::SAVE_LEVEL_STATE);
    facade().registerCommand<SaveVolumeState>(Notifications::SAVE_VOLUME_STATE);
}

void VTMobile::registerProxies()
{
    VTApplication::registerProxies();
    const std::string& version = Runtime::current().host().info().applicationVersion;
    // The retrieved proxy is used without a null check, so ApplicationProxy has to be registered
    // before this line.
    facade().retrieveProxy<ApplicationProxy>()->setApplicationVersion(version);
}

void VTMobile::buildLibrary()
{
    VTApplication::buildLibrary();
    addCatalogues(CatalogueSet::Mobile);
}

void VTMobile::onActivate()
{
    _isInBackground = false;
    // Puts back the player's own setting rather than plain sound, so a game muted before it went
    // to the background stays muted.
    KelpMediator::sharedMediator().muteSound(_wasMuted);
}

// With the sound on, a first call stores false and mutes. A second call finds the flag already set
// and leaves that false alone, so the next activation turns the sound on again.
void VTMobile::onDeactivate()
{
    // A second event in a row would take the silence of the first for the player's choice.
    if (!std::exchange(_isInBackground, true))
        _wasMuted = KelpMediator::sharedMediator().isMuted();
    KelpMediator::sharedMediator().muteSound(true);
}

} // namespace vt
