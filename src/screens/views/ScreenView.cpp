/*
 * Takes a screen down step by step and places nodes relative to the centre frame.
 */
#include "screens/views/ScreenView.h"

#include "controls/style/Layout.h"
#include "core/mediators/VTMediator.h"

namespace vt {

void ScreenView::release()
{
    // Listeners and tweens go first, because their callbacks may use the children and the mediator
    // that the next steps take away.
    _subscriptions.clear();
    _tweens.release();
    removeAllChildren();
    unbindMediator();
    removeFromParent();
}

void ScreenView::retireMediator(VTMediator& mediator)
{
    if (!mediator.viewComponent())
        mediator.release();
}

void ScreenView::placeInFrame(Node& node, double top) const
{
    Layout::centreAcross(node, stageWidth());
    node.setY(centreFrame().y + scaled(top));
}

} // namespace vt
