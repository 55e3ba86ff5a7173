/*
 * Fills the shared panels with the venue pages, two icon buttons and a picture, then chooses among
 * three entries and two exits. The entry depends on the delay passed to animateIn(), the exit on
 * _animateToGame, which holds the mediator's last answer to a chosen stage. Turning a page changes
 * the music and the leaderboard's level together.
 */
#include "screens/views/SelectLevelView.h"

#include "controls/buttons/ButtonActions.h"
#include "controls/pages/LevelPages.h"
#include "controls/pages/SelectLevelEvent.h"
#include "controls/pages/VTPageViewEvent.h"
#include "controls/style/Art.h"
#include "controls/style/Layout.h"
#include "core/assets/Buttons.h"
#include "core/assets/GameMusic.h"
#include "kelp/Log.h"
#include "screens/views/SelectLevelMediator.h"

namespace vt {

namespace {

constexpr Size LEVEL_PAGES_SIZE{870, 360};
constexpr double LEVEL_PAGES_TOP = 15;

/// From the centre frame's lower left corner.
constexpr double ICONS_LEFT = 13;
constexpr double ICONS_BOTTOM = 12;
constexpr double ICONS_GAP = 20;

/// The length of its exit tells which screen went before.
constexpr double LONGEST_INTRO_EXIT = 0.7;
constexpr double LONGEST_GAME_EXIT = 1.5;

constexpr double LEVEL_PAGES_START = 0.45;
constexpr double LEVEL_PAGES_RISE_TIME = 0.5;
constexpr double ICONS_START = 0.55;
constexpr double ICONS_RISE_TIME = 0.3;
constexpr double PATHS_FADE_TIME = 0.3;

} // namespace

void SelectLevelView::initialize()
{
    PanelView::initialize();
    _mediator = bindMediator<SelectLevelMediator>(MEDIATOR_NAME);
}

void SelectLevelView::buildInterface()
{
    PanelView::buildInterface();
    buildPanels(_mediator->getCopy("SelectLevel", "Title"));
    _paths = addPaths();
    buildPages();

    _leaderboardButton = addIconButton(Buttons::LEADERBOARD_BUTTON, centreFrame().x + scaled(ICONS_LEFT));
    // Placed from the first button's actual width, so that one has to be built before it.
    _soundButton =
        addIconButton(Buttons::SOUND_BUTTON, _leaderboardButton->x() + _leaderboardButton->width() + scaled(ICONS_GAP));
    _subscriptions += onPressOrClick(*_leaderboardButton, [this] { _mediator->showLeaderboard(); });
    _subscriptions += onPressOrClick(*_soundButton, [this] { _mediator->showSound(); });

    _talvixCTA = addBroadcaster();
}

void SelectLevelView::buildPages()
{
    _levelPages = _body->addChild(make<LevelPages>(scaled(LEVEL_PAGES_SIZE.width), scaled(LEVEL_PAGES_SIZE.height)));
    Layout::placeCentred(*_levelPages, stageWidth(), LEVEL_PAGES_TOP);
    _levelPages->setLevels(_mediator->getLevels());
    // Done before the listeners are added, so an event raised during this call starts no venue
    // music here.
    _levelPages->setCurrentPage(_mediator->getSelectedLevel());

    _subscriptions += _levelPages->listen(SelectLevelEvent::STAGE_SELECTED, [this](SelectLevelEvent& event) {
        event.stopPropagation();
        // The flag has to be stored first, because animateOut() reads it to pick the curtain. When
        // the answer is false, no exit is started here.
        _animateToGame = _mediator->selectStage(event.level, event.stage);
        if (_animateToGame)
            animateOut();
    });
    _subscriptions += _levelPages->listen(VTPageViewEvent::PAGE_CHANGED, [this](const VTPageViewEvent& event) {
        // The page index picks the music, so the table has to follow the order of the levels.
        _mediator->playMusic(GameMusic::VENUES.at(event.currentPageIndex));
        _mediator->setLeaderboardLevel(event.currentPageIndex);
    });
}

std::shared_ptr<SimpleButton> SelectLevelView::addIconButton(std::string_view face, double x)
{
    auto button = _body->addChild(Art::button(face));
    // The frame is measured on the stage but the button lies in the body, so the body's offset
    // comes off. With a bottom of 600, an inset of 12, a height of 50 and a body at 100, y is 438.
    button->setPosition(x, centreFrame().bottom() - scaled(ICONS_BOTTOM) - button->height() - _body->y());
    return button;
}

void SelectLevelView::animateIn(double delay)
{
    // GameView gives 0.8, which lies between the limits and closes the curtain; a sliding exit
    // gives 0.5 and takes the last branch. An exit time that is changed has to stay on its side of
    // these limits.
    if (delay > LONGEST_GAME_EXIT)
        enterAfterTitle(delay);
    else if (delay > LONGEST_INTRO_EXIT)
        enterOverGame();
    else
        enterAfterIntro(delay);
}

void SelectLevelView::enterAfterTitle(double delay)
{
    _mediator->playMusic(GameMusic::TEA_SHOP);
    Timeline entry = riseFromTitleBand(delay, *_paths);
    raiseContent(entry, LEVEL_PAGES_START, *_levelPages, LEVEL_PAGES_RISE_TIME);
    // These rise last, and backOut carries them slightly past their places before they settle.
    for (Node* node : Nodes{_leaderboardButton.get(), _soundButton.get(), _talvixCTA.get()})
        raiseContent(entry, ICONS_START, *node, ICONS_RISE_TIME).ease(Ease::backOut);
}

void SelectLevelView::enterOverGame()
{
    // The panels are filled at once and close over the game without waiting. Their longest move
    // takes 0.6, less than the game's exit time of 0.8.
    fillPanels();
    _paths->setAutoAlpha(1);
    closeCurtain();
}

void SelectLevelView::enterAfterIntro(double delay)
{
    _mediator->playMusic(GameMusic::TEA_SHOP);
    slideIn({_titleLabel.get(), _levelPages.get(), _leaderboardButton.get(), _soundButton.get(), _talvixCTA.get()});
    // The content slides in over panels that are still transparent, so the screen before shows
    // through until its exit time is over. Only then do this screen's own panels take over.
    _tweens.delayedCall(delay, [this] {
        fillPanels();
        _paths->setAutoAlpha(1);
        // A double click on the title screen replaces the screen that would have done this, and the clouds would then
        // hide the game for good.
        _mediator->stopBackgroundAnimation();
    });
}

double SelectLevelView::animateOut()
{
    Log::debug(_animateToGame ? "Animate out: true" : "Animate out: false", this);
    if (_animateToGame)
        return openCurtain();
    // With the panels staying in place, only the paths, the title and the pages have to go.
    _tweens.tween(*_paths, PATHS_FADE_TIME).to(AUTO_ALPHA, 0);
    return slideOut({_titleLabel.get(), _levelPages.get()});
}

void SelectLevelView::release()
{
    // The pages are released while they are still children, before the base empties the screen.
    _levelPages->release();
    PanelView::release();
}

} // namespace vt
