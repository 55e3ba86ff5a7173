/*
 * Shows the medal and time of the finished stage, and turns a guest's layout into that of a
 * signed-in player without building it again. What depends on the panel's size is placed by
 * fitToPanel, which runs once at the end of buildInterface and then on each update of the sign-in
 * animation. The comparison with an earlier score comes separately through the mediator, so its
 * label starts empty and is filled when the answer arrives.
 */
#include "screens/popovers/LevelCompletePopover.h"

#include "controls/buttons/BlueButton.h"
#include "controls/buttons/ButtonActions.h"
#include "controls/buttons/GreenButton.h"
#include "controls/style/Art.h"
#include "controls/style/Labels.h"
#include "controls/style/Layout.h"
#include "controls/style/TimeText.h"
#include "core/assets/LevelComplete.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"

#include <cstdlib>

namespace vt {

namespace {

constexpr Size GUEST_PANEL{474, 525};
constexpr Size SIGNED_IN_PANEL{570, 455};

constexpr double TROPHY_Y = 80;
constexpr double TIME_LINE_SIZE = 26;
constexpr double TIME_LINE_Y = 228;
constexpr double COMPARISON_SIZE = 24;
constexpr double COMPARISON_OVERLAP = 4;

constexpr double ACTION_WIDTH = 288;
// A guest has the sign-in button in this row and Continue in the second; Continue moves up here on
// sign-in.
constexpr double FIRST_ACTION_Y = 303;
constexpr double SECOND_ACTION_Y = 373;
constexpr HoverHint::Look SIGN_IN_HINT{LevelComplete::FACEBOOK_HINT, {193, 130}, {-4, 46}};

constexpr double FOOTER_X = 17;
constexpr double FOOTER_ABOVE_BOTTOM = 22;
constexpr double FOOTER_CORNER_RADIUS = 10;
constexpr double FOOTER_BUTTON_Y = 4;
constexpr double PLAY_AGAIN_X = 5;
constexpr double NEW_LEVEL_X = 140;
constexpr double LEADERBOARD_X = 278;
// A guest's footer is 474 - 2 * 17 = 440 wide, so a button at 437 has room only in the signed-in
// footer of 536.
constexpr double SHARE_X = 437;

constexpr double MORPH_TIME = 0.3;
constexpr double SHARE_FADE_DELAY = 0.2;

struct Achievement {
    std::string_view copyId;
    std::string_view trophy;
};

// A score is a time, so lower is better, and the limits themselves do not count: with gold at 60
// and silver at 90, 59 earns gold, 60 silver and 90 bronze.
Achievement achievementOf(const VTStage& stage)
{
    if (stage.score < stage.gold)
        return {"Gold", LevelComplete::GOLD};
    if (stage.score < stage.silver)
        return {"Silver", LevelComplete::SILVER};
    return {"Bronze", LevelComplete::BRONZE};
}

/// Shows the copy text with the time put in and picked out, together with the character before it.
void setTimedText(TextField& label, std::string_view copyId, int seconds)
{
    constexpr std::string_view PLACEHOLDER = "{TIME}";
    const std::string pattern = Labels::copy("LevelComplete", copyId);
    const std::string time = timeText(seconds);
    label.setText(replaceFirst(pattern, PLACEHOLDER, time));
    // The position is looked up in the pattern, because the text shown no longer holds the
    // placeholder. Found at 3 with a time of four characters, it gives a range from 2 to 7. At 0
    // there is no character before it, and subtracting 1 from the unsigned position would wrap
    // round to a huge number.
    if (const std::size_t at = pattern.find(PLACEHOLDER); at != std::string::npos)
        label.setRangeColor(Palette::INK, at == 0 ? 0 : at - 1, at + time.size());
}

} // namespace

void LevelCompletePopover::initialize()
{
    VTPopoverView::initialize();
    _mediator = bindMediator<LevelCompleteMediator>(MEDIATOR_NAME);
}

void LevelCompletePopover::buildInterface()
{
    VTPopoverView::buildInterface();
    const bool isGuest = !LevelCompleteMediator::isFacebookConnected();
    const Size panel = isGuest ? GUEST_PANEL : SIGNED_IN_PANEL;
    buildContent(panel);
    buildResult();
    if (isGuest)
        buildSignInButton();

    _continueButton = TextButton::titled<GreenButton>(Labels::copy("Common", "Continue"), ACTION_WIDTH);
    _centred.push_back(addCentred(_continueButton, isGuest ? SECOND_ACTION_Y : FIRST_ACTION_Y));
    // The mediator is read from the member at the click, so it need not be bound while the
    // interface is being built.
    _subscriptions += onClick(*_continueButton, [this] { _mediator->nextLevel(); });

    buildFooter();
    // The button exists in both layouts, so that facebookConnected only has to fade it in.
    _shareButton->setAutoAlpha(isGuest ? 0 : 1);
    // This needs the footer, its skin and the full list of centred nodes, so it comes last.
    fitToPanel();
}

void LevelCompletePopover::buildResult()
{
    const VTStage& stage = LevelCompleteMediator::getStage();
    const Achievement achievement = achievementOf(stage);
    const auto title = addTitle(Labels::copy("LevelComplete", achievement.copyId));
    const auto trophy = addCentred(Art::picture(achievement.trophy), TROPHY_Y);

    const auto time = addCentred(Labels::embossed(Labels::line("", TIME_LINE_SIZE, Palette::BROWN)), TIME_LINE_Y);
    setTimedText(*time, "Finished", stage.score);
    _comparisonLabel = content().addChild(Labels::embossed(Labels::line("", COMPARISON_SIZE, Palette::BROWN)));
    _comparisonLabel->setY(time->bounds().bottom() - scaled(COMPARISON_OVERLAP));
    // The assignment replaces the whole list, so it has to run before the buttons are appended to
    // it.
    _centred = {title, trophy, time, _comparisonLabel};
}

void LevelCompletePopover::buildSignInButton()
{
    _facebookButton = TextButton::titled<BlueButton>(Labels::copy("Common", "FacebookConnect"), ACTION_WIDTH);
    _centred.push_back(addCentred(_facebookButton, FIRST_ACTION_Y));
    _subscriptions += onClick(*_facebookButton, LevelCompleteMediator::connectToFacebook);
    _facebookHint.emplace(*this, *_facebookButton, SIGN_IN_HINT);
}

void LevelCompletePopover::buildFooter()
{
    _footerSkin = Art::bitmap(LevelComplete::FOOTER_SKIN);
    _footer = content().addChild(make<VTUI>());
    addFooterButton(Labels::copy("LevelComplete", "Again"), LevelComplete::REDO_ARROW, PLAY_AGAIN_X,
                    [this] { _mediator->playAgain(); });
    addFooterButton(Labels::copy("LevelComplete", "Select"), LevelComplete::SELECT_STAR, NEW_LEVEL_X,
                    [this] { _mediator->selectLevel(); });
    addFooterButton(Labels::copy("Game", "Leaderboard"), LevelComplete::TROPHY, LEADERBOARD_X,
                    LevelCompleteMediator::showLeaderboard);
    _shareButton = addFooterButton(Labels::copy("Game", "Share"), LevelComplete::SHARE_ICON, SHARE_X,
                                   LevelCompleteMediator::shareOnFacebook);
}

std::shared_ptr<FooterButton> LevelCompletePopover::addFooterButton(std::string title, std::string_view icon, double x,
                                                                    std::function<void()> action)
{
    auto button = _footer->addChild(make<FooterButton>());
    button->setTitle(std::move(title));
    button->setIcon(Art::bitmap(icon));
    Layout::place(*button, x, FOOTER_BUTTON_Y);
    _subscriptions += onClick(*button, std::move(action));
    return button;
}

void LevelCompletePopover::fitToPanel()
{
    for (const NodePtr& node : _centred)
        Layout::centreAcross(*node, contentWidth());

    Rect band = _footerSkin->rect();
    band.width = contentWidth() - 2 * scaled(FOOTER_X);
    _footer->setPosition(scaled(FOOTER_X), contentHeight() - band.height - scaled(FOOTER_ABOVE_BOTTOM));

    // Only the bottom corners are round, so a plain strip covers the top ones.
    const double radius = scaled(FOOTER_CORNER_RADIUS);
    Graphics& skin = _footer->graphics();
    // The animation calls this repeatedly, and without clearing, each footer would be drawn over
    // the earlier ones.
    skin.clear();
    skin.drawRoundRect(band, radius, Fill::tiled(_footerSkin));
    skin.drawRect({0, 0, band.width, radius}, Fill::tiled(_footerSkin));
}

// A positive gain means a shorter time: 70 before and 65 now give 5 and the "Faster" text. The
// text tells the direction, so the number is shown without its sign.
void LevelCompletePopover::showScoreDifference(int lastScore, int thisScore)
{
    if (lastScore == 0)
        return;
    const int gain = lastScore - thisScore;
    setTimedText(*_comparisonLabel, gain == 0 ? "Tie" : gain > 0 ? "Faster" : "Slower", std::abs(gain));
    // The new text changes the label's width, so it has to be centred again.
    Layout::centreAcross(*_comparisonLabel, contentWidth());
}

void LevelCompletePopover::facebookConnected()
{
    // Emptying the member makes a second call return below, as does a call in the signed-in
    // layout, which never had the button.
    const auto signIn = std::exchange(_facebookButton, nullptr);
    if (!signIn)
        return;
    _facebookHint.reset();
    // The button stays on screen while it fades, and must not take another click.
    signIn->setPointerEnabled(false);

    const int width = scaled(SIGNED_IN_PANEL.width);
    const int height = scaled(SIGNED_IN_PANEL.height);
    // Position and size move together, so the panel stays in the middle of the stage while it goes
    // from 474 by 525 to 570 by 455. Each update centres the nodes and redraws the footer for the
    // size reached.
    _tweens.tween(content(), MORPH_TIME)
        .to(X, halve(stageWidth() - width))
        .to(Y, halve(stageHeight() - height))
        .to(WIDTH, width)
        .to(HEIGHT, height)
        .onUpdate([this] { fitToPanel(); });
    // The lambda keeps its own pointer to the button, since the member is already null.
    _tweens.tween(*signIn, MORPH_TIME).to(AUTO_ALPHA, 0).onComplete([signIn] { signIn->removeFromParent(); });
    // The tween sets the position directly, so the y is scaled here, unlike the one given to
    // addCentred.
    _tweens.tween(*_continueButton, MORPH_TIME).to(Y, scaled(FIRST_ACTION_Y));
    // The fade runs from 0.2 to 0.5 seconds, so it ends after the panel has reached its full width
    // at 0.3.
    _tweens.tween(*_shareButton, MORPH_TIME).to(AUTO_ALPHA, 1).delay(SHARE_FADE_DELAY);
}

void LevelCompletePopover::release()
{
    VTPopoverView::release();
    _facebookHint.reset();
}

} // namespace vt
