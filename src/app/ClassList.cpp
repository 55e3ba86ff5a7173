#include "app/ClassList.h"

#include "core/mobile/VTMobile.h"
#include "game/VTGame.h"
#include "platform/load/ClassRegistry.h"
#include "screens/shell/VTShell.h"
#include "screens/views/PreloaderView.h"

namespace vt {

void registerClasses()
{
    ClassRegistry::instance().add<VTShell, ScreenShell>(VTApplication::SHELL_CLASS);
    ClassRegistry::instance().add<PreloaderView, VTView>(VTMobile::PRELOADER_CLASS);
    ClassRegistry::instance().add<VTGame, VTView, bool>(VTGame::CLASS_NAME);
}

} // namespace vt
