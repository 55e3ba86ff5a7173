/*
 * Appends the selected level's help to a local list, so the pages held by the proxy stay as they
 * are.
 */
#include "screens/popovers/HelpMediator.h"

#include "core/proxies/HelpProxy.h"
#include "core/proxies/StagesProxy.h"

namespace vt {

std::vector<VTHelpPage> HelpMediator::getHelpPages()
{
    std::vector<VTHelpPage> pages = getHelpProxy()->getPages();
    pages.push_back(getStagesProxy()->getSelectedLevel().help);
    return pages;
}

} // namespace vt
