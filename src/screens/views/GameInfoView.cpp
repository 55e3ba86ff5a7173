/*
 * Builds the venue's page from what its mediator reads of the selected level, and chooses between
 * two entrances. The mediator is bound in initialize because buildInterface already draws on it.
 * Both entrances end in fillHeaderAndFooter, which fills the panels and reveals the broadcaster
 * picture that was built hidden.
 */
#include "screens/views/GameInfoView.h"

#include "controls/buttons/ButtonActions.h"
#include "controls/buttons/GreenButtonLarge.h"
#include "controls/pages/HelpPage.h"
#include "controls/style/Art.h"
#include "controls/style/Layout.h"
#include "screens/views/GameInfoMediator.h"

namespace vt {

namespace {

constexpr double STRATEGY_TOP = 2;
constexpr double PLAY_BUTTON_WIDTH = 206;
constexpr double PLAY_BUTTON_TOP = 340;

/// Level select takes this long to leave, and the game screen longer.
constexpr double LEVEL_SELECT_EXIT_TIME = 0.5;
constexpr double STYLE_FADE_DELAY = 0.1;
constexpr double STYLE_FADE_TIME = 0.3;

} // namespace

void GameInfoView::initialize()
{
    PanelView::initialize();
    _mediator = bindMediator<GameInfoMediator>(MEDIATOR_NAME);
}

void GameInfoView::buildInterface()
{
    PanelView::buildInterface();
    buildPanels(_mediator->getLevelName());

    _levelStyle = _body->addChild(Art::picture(_mediator->getLevelStyle()));
    _levelStyle->setY(scaled(STRATEGY_TOP));

    _levelHelp = _body->addChild(make<HelpPage>());
    _levelHelp->setData(_mediator->getLevelHelp());
    Layout::placeCentred(*_levelHelp, stageWidth(), STRATEGY_TOP);

    _playButton =
        _body->addChild(TextButton::titled<GreenButtonLarge>(_mediator->getCopy("Game", "Play"), PLAY_BUTTON_WIDTH));
    Layout::placeCentred(*_playButton, stageWidth(), PLAY_BUTTON_TOP);
    _subscriptions += onClick(*_playButton, [this] { _mediator->playGame(); });

    _talvixCTA = addBroadcaster();
    _talvixCTA->setVisible(false);
}

void GameInfoView::animateIn(double delay)
{
    // The delay tells which screen is leaving. Exactly 0.5 still counts as level select and slides
    // the parts in; anything longer fills the panels at once and closes the curtain.
    if (delay > LEVEL_SELECT_EXIT_TIME) {
        fillHeaderAndFooter();
        closeCurtain();
        return;
    }
    // The slide is given no delay, so it overlaps the old screen's exit; only the header and
    // footer wait for that to end.
    slideIn({_titleLabel.get(), _levelHelp.get(), _playButton.get()});
    // The picture is left out of the slide and fades in where it stands.
    _tweens.tween(*_levelStyle, STYLE_FADE_TIME).from(AUTO_ALPHA, 0).delay(STYLE_FADE_DELAY);
    _tweens.delayedCall(delay, [this] { fillHeaderAndFooter(); });
}

void GameInfoView::fillHeaderAndFooter()
{
    fillPanels();
    _talvixCTA->setVisible(true);
}

} // namespace vt
