/*
 * Places a tutorial step's text in a corner or at the top centre and fades it in and out.
 * Visibility has two sources, the popup's own alpha and a panel that covers it, and setVisible()
 * combines them. Native text is kept in step through the overridden setters, so fades and hiding
 * reach it too.
 */
#include "game/hud/TutorialPopup.h"

#include "platform/base/Numbers.h"

namespace vt {

namespace {

constexpr double TUTORIAL_FADE_SECONDS = 0.3;
constexpr double TUTORIAL_EDGE_MARGIN = 10;
/// Leaves room for the help tab.
constexpr double TUTORIAL_BOTTOM_MARGIN = 85;

constexpr Point BULB_POSITION{15, 32};
constexpr Color TUTORIAL_COLOR = 0x009AC9;
constexpr int TUTORIAL_TEXT_SIZE = 30;
constexpr Point TUTORIAL_TEXT_POSITION{92, 4};
/// By how much the text's box is smaller than the background.
constexpr Point TUTORIAL_TEXT_MARGINS{98, 6};

} // namespace

TutorialPopup::TutorialPopup()
    : HudPanel("TutorialPopupMediator", "TutorialBg")
{
}

void TutorialPopup::buildInterface()
{
    const int d = density();
    addImage(getHUDTexture("IdeaBulb"), BULB_POSITION * d);

    const Rect box{0, 0, width() - TUTORIAL_TEXT_MARGINS.x * d, height() - TUTORIAL_TEXT_MARGINS.y * d};
    // The box for the native field has no place yet; showStep() moves the field along with the
    // popup.
    _label = addText(
        {GameNotifications::REFERENCE_TUTORIAL_FIELD, TUTORIAL_TEXT_SIZE * d, TUTORIAL_COLOR, box, TextAlign::Left},
        box.translated(TUTORIAL_TEXT_POSITION));
    _label->setCenteredVertically(true);
    // Comes last, as setAlpha() and setVisible() use _label.
    hide();
}

void TutorialPopup::showStep(const TutorialStepModel& step)
{
    // Right takes precedence. Bottom alone means the left corner, and neither means centred at the
    // top.
    if (step.displayAtRight)
        setX(stageWidth() - width() - TUTORIAL_EDGE_MARGIN);
    else
        setX(step.displayAtBottom ? TUTORIAL_EDGE_MARGIN : halve(stageWidth() - width()));
    setY(step.displayAtBottom ? stageHeight() - height() - TUTORIAL_BOTTOM_MARGIN * density() : TUTORIAL_EDGE_MARGIN);

    _label->setText(step.body);
    // Done after the popup has its new position, which the native field must follow.
    if (isMobile())
        _label->setPosition(position() + TUTORIAL_TEXT_POSITION * density());
    fadeTo(1);
}

void TutorialPopup::fadeOut()
{
    fadeTo(0);
}

void TutorialPopup::hide()
{
    // A fade still running would otherwise bring the popup back.
    _tweens.release();
    setAutoAlpha(0);
}

void TutorialPopup::setCovered(bool isCovered)
{
    _isCovered = isCovered && isMobile();
    // Alpha tells whether the popup was meant to be seen, which visible() can't while it is
    // covered. One that has faded out therefore stays hidden when uncovered.
    setVisible(alpha() > 0);
}

void TutorialPopup::setAlpha(double alpha)
{
    HudPanel::setAlpha(alpha);
    // In a web page the text is a child and already takes on the panel's alpha; setting it again
    // would give 0.25 at 0.5.
    if (isMobile())
        _label->setAlpha(alpha);
}

void TutorialPopup::setVisible(bool visible)
{
    HudPanel::setVisible(visible && !_isCovered);
    // Takes the outcome, not the argument, so that a covered popup hides its text as well.
    _label->setVisible(this->visible());
}

void TutorialPopup::fadeTo(double alpha)
{
    _tweens.release();
    _tweens.tween(*this, TUTORIAL_FADE_SECONDS).to(AUTO_ALPHA, alpha);
}

} // namespace vt
