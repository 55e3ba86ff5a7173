/*
 * Builds the non-mobile application: each override runs the base version first, then adds the
 * local state command or the web page's catalogues.
 */
#include "core/VTWebPage.h"

#include "core/Notifications.h"
#include "core/assets/Catalogues.h"
#include "core/commands/state/UnlockFirstStage.h"

namespace vt {

VTWebPage::VTWebPage()
    : VTApplication(false)
{
}

void VTWebPage::registerCommands()
{
    VTApplication::registerCommands();
    facade().registerCommand<UnlockFirstStage>(Notifications::GET_STATE_LOCAL);
}

void VTWebPage::buildLibrary()
{
    VTApplication::buildLibrary();
    addCatalogues(CatalogueSet::WebPage);
}

} // namespace vt
