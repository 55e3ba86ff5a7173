/*
 * Stands in for the real shell, so that the application starts without building its screens.
 * replaceScreens() must run before the shell is created by name.
 */
#include "support/BareShell.h"

#include "core/Settings.h"
#include "core/mobile/VTMobile.h"
#include "core/ui/VTView.h"
#include "platform/load/ClassRegistry.h"

namespace vt::test {

void BareShell::replaceScreens()
{
    ClassRegistry::instance().add<BareShell, ScreenShell>(VTApplication::SHELL_CLASS);
    ClassRegistry::instance().add<VTView, VTView>(VTMobile::PRELOADER_CLASS);
}

void BareShell::showPreloader(std::shared_ptr<VTView> preloader)
{
    addChild(std::move(preloader));
    Notifier::sendNotification(Notifications::INITIALIZE);
}

void BareShell::initialize()
{
    ScreenShell::initialize();
    const bool isMobile = AppMetrics::isMobile();
    // On a phone this is left to showPreloader(), which sends it once the preloader has been
    // added.
    if (!isMobile)
        Notifier::sendNotification(Notifications::INITIALIZE);
    Notifier::sendNotification(Notifications::START_TRACKING,
                               Settings::get(isMobile ? Settings::ANALYTICS_ID_MOBILE : Settings::ANALYTICS_ID_WEB));
}

} // namespace vt::test
