/*
 * Slides a tab with a line of help and an optional action icon over the bottom edge of the stage.
 * In a web page the text is a child and travels with the tab; on phones and tablets it is a native
 * field that is placed, moved and hidden separately. Both movements share _tweens, so the order in
 * which they start matters.
 */
#include "game/hud/HelpTab.h"

#include "platform/base/Numbers.h"

namespace vt {

namespace {

constexpr double TAB_BOTTOM_MARGIN = 9;
constexpr double TAB_SLIDE_SECONDS = 0.3;
constexpr double NATIVE_SLIDE_SECONDS = 0.2;

constexpr Color HELP_COLOR = 0x8E7E77;
constexpr int HELP_TEXT_SIZE = 26;
/// The native text waits far below the screen.
constexpr Rect HELP_TEXT_BOX{0, 2000, 600, 100};

/// From the background's top-left corner.
constexpr Point KEY_POSITION{15, 25};
constexpr double FINGER_INDENT = 15;
constexpr double FINGER_OVERHANG = 16;

constexpr double SCENE_TEXT_LEFT = 30;
constexpr double SCENE_TEXT_GAP = 10;
constexpr double SCENE_TEXT_ABOVE_KEY = 30;

constexpr double NATIVE_TEXT_LEFT = 25;
constexpr double NATIVE_TEXT_GAP = 16;
constexpr double NATIVE_TEXT_ABOVE_KEY = 17;
constexpr double NATIVE_SINGLE_LINE_DROP = 18;

} // namespace

HelpTab::HelpTab()
    : HudPanel("HelpTabMediator", "HelpTabBg")
{
}

void HelpTab::buildInterface()
{
    const int d = density();
    setPosition(halve(stageWidth() - width()), hiddenY());
    // Puts the origin at the bottom, so the tab's y is where its lower edge stands.
    background().setY(-height());

    const Texture key = getHUDTexture("spacebar");
    // In the tab's own coordinates, where y runs negative upwards: for a height of 100 at density
    // 1 the key's top is at -100 + 25 = -75.
    _keyPlace = Rect{0, -height(), key.width(), key.height()}.translated(KEY_POSITION * d);
    if (isMobile()) {
        const Texture finger = getHUDTexture("TouchFinger");
        // The finger's lower end is 16 pixels below the origin. As the tab rests 9 above the
        // stage's bottom, the last 7 fall off the screen.
        _actionIcon = addImage(finger, {_keyPlace.x + FINGER_INDENT * d, FINGER_OVERHANG - finger.height()});
    } else {
        _actionIcon = addImage(key, _keyPlace.topLeft());
    }

    _label = addText({GameNotifications::REFERENCE_HELP_FIELD, HELP_TEXT_SIZE * d, HELP_COLOR, HELP_TEXT_BOX.scaled(d)},
                     {0, _keyPlace.y - SCENE_TEXT_ABOVE_KEY, HELP_TEXT_BOX.width, HELP_TEXT_BOX.height});
}

void HelpTab::slideIn(const std::string& text, bool showsActionIcon)
{
    _isShown = true;
    // Set before the layout, which reads it back through showsActionIcon().
    _actionIcon->setVisible(showsActionIcon);
    _label->setText(text);
    // Must come before slideInNativeText(), because slideTo() releases _tweens and would drop the
    // text's tween.
    slideTo(stageHeight() - TAB_BOTTOM_MARGIN);
    if (isMobile())
        slideInNativeText();
    else
        layOutSceneText();
}

void HelpTab::slideOut()
{
    _isShown = false;
    slideTo(hiddenY());
    // The native field doesn't move with the tab, so it would be left hanging on the screen.
    if (isMobile())
        _label->setVisible(false);
}

void HelpTab::layOutSceneText()
{
    // With a key 100 wide the text starts at 30 + 100 + 10 = 140 and is 460 wide; without the icon
    // it starts at 30 and keeps all 600.
    _label->setX(SCENE_TEXT_LEFT + (showsActionIcon() ? _keyPlace.width + SCENE_TEXT_GAP : 0));
    _label->setWidth(HELP_TEXT_BOX.width - (showsActionIcon() ? _label->x() : 0));
}

void HelpTab::slideInNativeText()
{
    const int d = density();
    const double left = showsActionIcon() ? _keyPlace.right() + NATIVE_TEXT_GAP * d : NATIVE_TEXT_LEFT * d;
    // The offset is within the tab, but the field lives in the stage's coordinates, hence x().
    _label->setX(x() + left);
    _label->setWidth(HELP_TEXT_BOX.width * d - (showsActionIcon() ? left : 0));
    _label->setVisible(true);

    // Asked after the text and width are set, since both decide the wrapping. A single line sits
    // 18 lower than the first of several.
    const double drop = _label->numLines() > 1 ? 0 : NATIVE_SINGLE_LINE_DROP;
    // Measured from where the tab will come to rest, as it has yet to move at this point.
    const double top = stageHeight() - TAB_BOTTOM_MARGIN + _keyPlace.y + (drop - NATIVE_TEXT_ABOVE_KEY) * d;
    _tweens.tween(*_label, NATIVE_SLIDE_SECONDS).to(Y, top).ease(Ease::backIn);
}

void HelpTab::slideTo(double y)
{
    // Stops a slide that is still running, so that two tweens don't pull y in different
    // directions.
    _tweens.release();
    _tweens.tween(*this, TAB_SLIDE_SECONDS).to(Y, y).ease(Ease::expoOut).delay(SLIDE_DELAY);
}

} // namespace vt
