/*
 * Centres the reference frame on the stage when a view initialises, and detaches the view from its
 * mediator on request.
 */
#include "core/ui/VTView.h"

#include "core/VTApplication.h"
#include "platform/base/Numbers.h"

namespace vt {

namespace {

constexpr Rect REFERENCE_FRAME{0, 0, 960, 550};

} // namespace

double VTView::animateOut()
{
    removeFromParent();
    return 0;
}

void VTView::unbindMediator()
{
    // The mediator may have expired or may serve a newer view by now, which an unconditional reset
    // would cut off.
    if (const auto mediator = _boundMediator.lock(); mediator && mediator->viewComponent() == this)
        mediator->setViewComponent(nullptr);
}

void VTView::initialize()
{
    VTUI::initialize();
    const VTApplication* application = VTApplication::sharedApplication();
    if (!application || !application->stage())
        return;

    _centreFrame = REFERENCE_FRAME.scaled(appScale());
    // At scale 1 on a stage 1200 wide, the frame starts at (1200 - 960) / 2 = 120.
    _centreFrame.x = halve(stageWidth() - _centreFrame.width);
    _centreFrame.y = halve(stageHeight() - _centreFrame.height);
}

} // namespace vt
