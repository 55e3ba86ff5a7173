/*
 * Ties names to C++ types, so that objects can be asked for by a string at run time. The shell,
 * the preloader and the game go into the ClassRegistry, while the stage scripts go to StageLogic,
 * which is filled through its own call.
 */
#include "app/ClassList.h"

#include "core/mobile/VTMobile.h"
#include "game/VTGame.h"
#include "platform/load/ClassRegistry.h"
#include "screens/shell/VTShell.h"
#include "screens/views/PreloaderView.h"
#include "stages/bar/NightjarBar1.h"
#include "stages/bar/NightjarBar2.h"
#include "stages/bar/NightjarBar3.h"
#include "stages/condo/Condo1.h"
#include "stages/condo/Condo2.h"
#include "stages/condo/Condo3.h"
#include "stages/courtroom/Courtroom1.h"
#include "stages/courtroom/Courtroom2.h"
#include "stages/courtroom/Courtroom3.h"
#include "stages/teashop/TeaShop1.h"
#include "stages/teashop/TeaShop2.h"
#include "stages/teashop/TeaShop3.h"

namespace vt {

void registerClasses()
{
    // The names are constants of the classes, so a change to one of them is picked up here without
    // an edit.
    ClassRegistry::instance().add<VTShell, ScreenShell>(VTApplication::SHELL_CLASS);
    ClassRegistry::instance().add<PreloaderView, VTView>(VTMobile::PRELOADER_CLASS);
    ClassRegistry::instance().add<VTGame, VTView, bool>(VTGame::CLASS_NAME);

    // Each script's name is typed by hand and the compiler cannot check it against the type, so
    // renaming a script's class leaves its string as it was.
    StageLogic::registerScript<TeaShop1>("TeaShop1");
    StageLogic::registerScript<TeaShop2>("TeaShop2");
    StageLogic::registerScript<TeaShop3>("TeaShop3");
    StageLogic::registerScript<NightjarBar1>("NightjarBar1");
    StageLogic::registerScript<NightjarBar2>("NightjarBar2");
    StageLogic::registerScript<NightjarBar3>("NightjarBar3");
    StageLogic::registerScript<Courtroom1>("Courtroom1");
    StageLogic::registerScript<Courtroom2>("Courtroom2");
    StageLogic::registerScript<Courtroom3>("Courtroom3");
    StageLogic::registerScript<Condo1>("Condo1");
    StageLogic::registerScript<Condo2>("Condo2");
    StageLogic::registerScript<Condo3>("Condo3");
}

} // namespace vt
