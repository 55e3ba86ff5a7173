/*
 * Registers the named classes, then hands bootstrap a callback that puts the root object for the
 * host's edition on the stage.
 */
#include "app/Launcher.h"

#include "app/ClassList.h"
#include "core/Bootstrap.h"
#include "core/VTWebPage.h"
#include "core/mobile/VTMobile.h"
#include "game/VTGame.h"
#include "platform/Runtime.h"
#include "platform/display/Stage.h"

namespace vt {

namespace {

void makeEntryObject()
{
    Stage& stage = Stage::instance();
    switch (Runtime::current().host().info().edition) {
    case Edition::WebPage: stage.makeRoot<VTWebPage>(); break;
    case Edition::Phone: stage.makeRoot<VTMobile>(); break;
    case Edition::Standalone: stage.makeRoot<VTGame>(); break;
    }
}

} // namespace

void launch()
{
    // This comes first, so that the names are known by the time bootstrap runs.
    registerClasses();
    bootstrap(makeEntryObject);
}

} // namespace vt
