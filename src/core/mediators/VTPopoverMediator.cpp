#include "core/mediators/VTPopoverMediator.h"

#include "core/ui/VTView.h"

namespace vt {

void VTPopoverMediator::closePopover()
{
    if (auto* popover = viewComponent<VTView>())
        sendNotification(Notifications::HIDE_POPOVER, popover);
}

} // namespace vt
