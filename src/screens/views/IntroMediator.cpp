/*
 * Fetches the intro's pages from the help proxy and asks for level select by sending a
 * notification.
 */
#include "screens/views/IntroMediator.h"

#include "core/Views.h"
#include "core/proxies/HelpProxy.h"

namespace vt {

const std::vector<VTHelpPage>& IntroMediator::getHelpPages()
{
    return getHelpProxy()->getPages();
}

void IntroMediator::showLevelSelect()
{
    sendNotification(Notifications::SHOW_VIEW, Views::SELECT_LEVEL);
}

} // namespace vt
