/*
 * Fades a picture in over a view when the pointer enters a button, and out again when it leaves.
 * The picture is made and placed at the first roll-over and then kept for later ones. On a phone
 * the constructor returns before it subscribes, so no picture is ever made.
 */
#include "controls/widgets/HoverHint.h"

#include "controls/style/Art.h"
#include "core/ui/AppMetrics.h"

namespace vt {

namespace {

constexpr double HINT_FADE_TIME = 0.3;

} // namespace

HoverHint::HoverHint(Sprite& view, SimpleButton& button, const Look& look)
    : _look(look)
{
    if (AppMetrics::isMobile())
        return;

    _subscriptions += button.listen(ButtonEvent::BUTTON_ROLL_OVER, [this, &view, &button](ButtonEvent& event) {
        event.stopPropagation();
        show(view, button);
    });
    _subscriptions += button.listen(ButtonEvent::BUTTON_ROLL_OUT, [this](ButtonEvent& event) {
        event.stopPropagation();
        hide();
    });
}

HoverHint::~HoverHint()
{
    // The view holds the picture as a child, so dropping the pointer here would not take it off
    // the screen.
    if (_picture)
        _picture->removeFromParent();
}

void HoverHint::show(Sprite& view, const SimpleButton& button)
{
    if (!_picture) {
        _picture = Art::picture(_look.picture, _look.pivot);
        _picture->setPosition(view.globalToLocal(button.localToGlobal(_look.anchor)));
        // It overlaps the button, and would otherwise take the pointer from it and flicker.
        _picture->setPointerEnabled(false);
    }
    // Drops a fade-out that is still running, whose end would remove the picture just shown again.
    _tweens.release();
    view.addChild(_picture)->setAutoAlpha(0);
    _tweens.tween(*_picture, HINT_FADE_TIME).to(Node::AUTO_ALPHA, 1);
}

void HoverHint::hide()
{
    if (!_picture)
        return;
    _tweens.release();
    _tweens.tween(*_picture, HINT_FADE_TIME).to(Node::AUTO_ALPHA, 0).onComplete([this] {
        _picture->removeFromParent();
    });
}

} // namespace vt
