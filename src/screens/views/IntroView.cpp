/*
 * Puts the help pages and one button into the body that PanelView builds, so buildPanels() has to
 * run before the other building steps. Turning to the last page changes the button's title, while
 * a click asks for level select whichever page is showing. The entry adds its content to the
 * timeline that the base returns.
 */
#include "screens/views/IntroView.h"

#include "controls/buttons/ButtonActions.h"
#include "controls/buttons/GreenButtonLarge.h"
#include "controls/pages/HelpPages.h"
#include "controls/pages/VTPageViewEvent.h"
#include "controls/style/Layout.h"
#include "screens/views/IntroMediator.h"

namespace vt {

namespace {

constexpr Size INTRO_PAGES_SIZE{860, 340};
constexpr double INTRO_PAGES_TOP = 30;
constexpr double SKIP_BUTTON_WIDTH = 207;
constexpr double SKIP_BUTTON_TOP = 340;

// Timed to the panels: the body comes to rest at 0.05 + 0.4 = 0.45, when the pages start, and the
// header at 0.15 + 0.4 = 0.55, when the button does.
constexpr double INTRO_PAGES_START = 0.45;
constexpr double SKIP_BUTTON_START = 0.55;
constexpr double INTRO_RISE_TIME = 0.5;

} // namespace

void IntroView::initialize()
{
    PanelView::initialize();
    _mediator = bindMediator<IntroMediator>(MEDIATOR_NAME);
}

void IntroView::buildInterface()
{
    PanelView::buildInterface();
    buildPanels(_mediator->getCopy("Intro", "Title"));
    _paths = addPaths();
    buildPages();
    buildSkipButton();
}

void IntroView::buildPages()
{
    _helpPages = _body->addChild(make<HelpPages>(scaled(INTRO_PAGES_SIZE.width), scaled(INTRO_PAGES_SIZE.height)));
    Layout::placeCentred(*_helpPages, stageWidth(), INTRO_PAGES_TOP);
    _helpPages->setPages(_mediator->getHelpPages());
    _subscriptions += _helpPages->listen(VTPageViewEvent::PAGE_CHANGED, [this](const VTPageViewEvent& event) {
        // The index counts from 0, so of 5 pages index 4 is the last. The title is not set back
        // when the player pages backwards. The handler needs _skipButton, which is built after the
        // pages.
        if (event.currentPageIndex + 1 == _helpPages->numberOfPages())
            _skipButton->setTitle(_mediator->getCopy("Intro", "Start"));
    });
}

void IntroView::buildSkipButton()
{
    _skipButton =
        _body->addChild(TextButton::titled<GreenButtonLarge>(_mediator->getCopy("Intro", "Skip"), SKIP_BUTTON_WIDTH));
    Layout::placeCentred(*_skipButton, stageWidth(), SKIP_BUTTON_TOP);
    _subscriptions += onClick(*_skipButton, [this] { _mediator->showLevelSelect(); });
}

void IntroView::animateIn(double delay)
{
    Timeline entry = riseFromTitleBand(delay, *_paths);
    raiseContent(entry, INTRO_PAGES_START, *_helpPages, INTRO_RISE_TIME).from(AUTO_ALPHA, 0);
    raiseContent(entry, SKIP_BUTTON_START, *_skipButton, INTRO_RISE_TIME).from(AUTO_ALPHA, 0);
}

double IntroView::animateOut()
{
    return slideOut({_titleLabel.get(), _helpPages.get(), _skipButton.get()});
}

void IntroView::release()
{
    _helpPages->release();
    PanelView::release();
    // Has to follow the base's release, which unbinds the mediator: retireMediator() leaves one
    // that still has a view alone.
    retireMediator(*_mediator);
}

} // namespace vt
