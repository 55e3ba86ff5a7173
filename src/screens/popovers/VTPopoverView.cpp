/*
 * Draws the dimmed backdrop, builds the panel that subclasses fill, and runs the popover's
 * entrance and exit. A subclass calls buildContent first, since the title, the close button and
 * both animations reach the panel through content(), which dereferences it unchecked. Entrance and
 * exit share one tween scope, and each empties it before adding its own tweens. A view can
 * therefore go out and come in again several times before release takes it apart.
 */
#include "screens/popovers/VTPopoverView.h"

#include "controls/buttons/ButtonActions.h"
#include "controls/style/Art.h"
#include "controls/style/Labels.h"
#include "controls/style/Layout.h"
#include "core/assets/Buttons.h"
#include "core/assets/CommonImages.h"
#include "platform/base/Numbers.h"

#include <algorithm>

namespace vt {

namespace {

constexpr Rect PANEL_INNER_RECT{30, 22, 45, 50};
constexpr double POPOVER_TITLE_SIZE = 47;
constexpr double CLOSE_BUTTON_Y = -6;

constexpr double TOP_MARGIN = 8;
constexpr double PANEL_TRAVEL = 100;
constexpr double RISE_TIME = 0.4;
constexpr double RISE_START_ALPHA = 0.3;
constexpr double RISE_FADE_DELAY = 0.05;

} // namespace

VTPopoverView::VTPopoverView(double backgroundAlpha)
    : _backgroundAlpha(backgroundAlpha)
{
}

void VTPopoverView::buildInterface()
{
    VTView::buildInterface();
    const Rect screen{0, 0, static_cast<double>(stageWidth()), static_cast<double>(stageHeight())};
    graphics().drawRect(screen, Fill::solid(Palette::BLACK, _backgroundAlpha));
}

VTScaleUI& VTPopoverView::buildContent(Size size)
{
    _popoverContent =
        addChild(make<VTScaleUI>(Art::bitmap(CommonImages::POPOVER_SKIN), Layout::scaledRect(PANEL_INNER_RECT),
                                 scaled(size.width), scaled(size.height)));
    Layout::centreAcross(content(), stageWidth());
    Layout::centreDown(content(), stageHeight());
    content().render();
    return content();
}

void VTPopoverView::placeOnPanel(const NodePtr& node, double y)
{
    Layout::placeCentred(*content().addChild(node), contentWidth(), y);
}

std::shared_ptr<TextField> VTPopoverView::addTitle(std::string text, double y)
{
    return addCentred(Labels::heading(std::move(text), POPOVER_TITLE_SIZE), y);
}

void VTPopoverView::addCloseButton(VTPopoverMediator& mediator)
{
    const auto button = content().addChild(Art::button(Buttons::CLOSE_BUTTON));
    button->setPosition(contentWidth() - button->width(), scaled(CLOSE_BUTTON_Y));
    // The handler keeps a reference to the mediator, so the mediator must live until release
    // clears the subscriptions.
    _subscriptions += onPressOrClick(*button, [&mediator] { mediator.closePopover(); });
}

void VTPopoverView::animateIn(double delay)
{
    // A popover may be called back while its exit still runs; the old tweens would pull at the
    // same position and alpha.
    _transition.release();
    setPointerChildren(true);

    VTScaleUI& panel = content();
    // On a stage 600 high, a panel of 300 rests at 150. One of 590 would get 5, so at scale 1 the
    // margin of 8 wins and the top edge stays in view.
    const int restingTop = std::max(scaled(TOP_MARGIN), halve(stageHeight() - panel.height()));
    panel.setY(panel.y() + PANEL_TRAVEL * appScale());

    // With a delay of 0.3 the backdrop fades in while the predecessor leaves, and the panel stays
    // hidden until 0.3. It then appears at alpha 0.3, and both its fade (from 0.35) and its rise
    // (from 0.3) end at 0.7.
    if (delay > 0) {
        setAutoAlpha(0);
        panel.setAutoAlpha(0);
        _transition.tween(*this, delay).to(AUTO_ALPHA, 1);
        _transition.delayedCall(delay, [&panel] { panel.setAutoAlpha(RISE_START_ALPHA); });
    } else {
        setAutoAlpha(1);
        panel.setAutoAlpha(RISE_START_ALPHA);
    }
    _transition.tween(panel, RISE_TIME - RISE_FADE_DELAY).to(AUTO_ALPHA, 1).delay(delay + RISE_FADE_DELAY);
    // The target is absolute, so the panel comes to rest in the same place wherever its last exit
    // left it.
    _transition.tween(panel, RISE_TIME).to(Y, restingTop).delay(delay);
}

double VTPopoverView::animateOut()
{
    _transition.release();
    setPointerChildren(false);
    _transition.tween(content(), EXIT_TIME).by(Y, PANEL_TRAVEL * appScale());
    _transition.tween(*this, EXIT_TIME).to(AUTO_ALPHA, 0);
    // The caller uses this time to delay the successor and to put off discarding the view.
    return EXIT_TIME;
}

void VTPopoverView::release()
{
    _subscriptions.clear();
    _tweens.release();
    _transition.release();
    unbindMediator();
    // A subclass that never called buildContent has no panel to take down.
    if (_popoverContent) {
        _popoverContent->removeAllChildren();
        _popoverContent->removeFromParent();
    }
}

} // namespace vt
