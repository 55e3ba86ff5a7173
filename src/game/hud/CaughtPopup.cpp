/*
 * Slides a panel with two texts in from above and out through the bottom. Both drops go through
 * moveTo(), which tweens the height, and on mobile each change of height is passed on to the texts
 * in setY(). The title is filled in at each drop, the body once when the panel is built.
 */
#include "game/hud/CaughtPopup.h"

#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"

namespace vt {

namespace {

constexpr double DROP_IN_SECONDS = 1;
constexpr double DROP_OUT_SECONDS = 0.6;

/// One of the popup's two texts, in pixels at density 1.
struct CaughtText {
    TextFieldAnswer answer;
    int size;
    Color color;
    double inset;
    double sceneY;
    double nativeY;
    bool multiline;
};

constexpr CaughtText CAUGHT_TITLE{GameNotifications::REFERENCE_CAUGHT_TITLE_FIELD, 30, 0xFFFFFF, 0, 230, 259, false};
constexpr CaughtText CAUGHT_BODY{GameNotifications::REFERENCE_CAUGHT_BODY_FIELD, 22, 0xA6968E, 75, 286, 307, true};
constexpr double CAUGHT_TEXT_HEIGHT = 100;
/// The native texts wait above the screen.
constexpr double NATIVE_WAITING_Y = -400;

} // namespace

CaughtPopup::CaughtPopup()
    : HudPanel("CaughtPopupMediator", "CaughtPopupBg")
{
}

void CaughtPopup::buildInterface()
{
    // Set before the texts are added, since their native boxes are shifted by x().
    setPosition(halve(stageWidth() - width()), -height());

    const auto add = [this, d = density()](const CaughtText& text) {
        // At density 2 an inset of 75 starts the box 150 in and narrows it by 300.
        const Rect box{text.inset * d, 0, width() - 2 * text.inset * d, CAUGHT_TEXT_HEIGHT * d};
        return addText({.responseName = text.answer,
                        .size = text.size * d,
                        .color = text.color,
                        .box = box.translated({x(), NATIVE_WAITING_Y * d}),
                        .multiline = text.multiline},
                       box.translated({0, text.sceneY}));
    };
    _title = add(CAUGHT_TITLE);
    _body = add(CAUGHT_BODY);
    _body->setText(mediator().getCopy("game_hud", "caught_body"));
}

void CaughtPopup::dropIn(const std::string& brother)
{
    _isShown = true;
    _title->setText(replaceFirst(mediator().getCopy("game_hud", "caught_title"), "{brother}", brother));

    // Starts above the screen again, as the last drop out left it at the bottom.
    setY(-height());
    moveTo(halve(stageHeight() - height()), DROP_IN_SECONDS, Ease::backOut);
}

void CaughtPopup::dropOut()
{
    // Clearing the flag here makes a second call do nothing.
    if (std::exchange(_isShown, false))
        moveTo(stageHeight(), DROP_OUT_SECONDS, Ease::backIn);
}

void CaughtPopup::setY(double y)
{
    HudPanel::setY(y);
    // The title is null until buildInterface() has added the texts, which is after it first sets
    // the position.
    if (isMobile() && _title) {
        _title->setY(y + CAUGHT_TITLE.nativeY * density());
        _body->setY(y + CAUGHT_BODY.nativeY * density());
    }
}

void CaughtPopup::moveTo(double y, double seconds, Easing easing)
{
    // Ends a drop still under way, so that two tweens do not pull at the height.
    _tweens.release();
    _tweens.tween(*this, seconds).to(Y, y).ease(easing).delay(SLIDE_DELAY);
}

} // namespace vt
