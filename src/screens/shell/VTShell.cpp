/*
 * Switches screens and manages the popover stack. The show methods make a fresh view each time and
 * pass it to changeView or pushPopover, which start the leaving view's exit and give its length to
 * the newcomer as a delay. Leaving views are kept alive by the delayed calls that release them. A
 * popover covered by another stays on the stack, hidden, until it is on top again or is closed.
 */
#include "screens/shell/VTShell.h"

#include "controls/widgets/ApplicationBackground.h"
#include "core/VTApplication.h"
#include "screens/popovers/AudioPopover.h"
#include "screens/popovers/EndGamePopover.h"
#include "screens/popovers/HelpPopover.h"
#include "screens/popovers/LeaderBoardPopover.h"
#include "screens/popovers/LevelCompletePopover.h"
#include "screens/popovers/PausePopover.h"
#include "screens/popovers/VTMessagePopover.h"
#include "screens/shell/ShellMediator.h"
#include "screens/views/GameInfoView.h"
#include "screens/views/GameView.h"
#include "screens/views/IntroView.h"
#include "screens/views/SelectLevelView.h"
#include "screens/views/WelcomeView.h"

#include <algorithm>

namespace vt {

namespace {

/// A screen outlives its exit by this long, so that its successor has drawn itself before it goes.
constexpr double SCREEN_RELEASE_MARGIN = 0.1;

void discardPopover(VTView& popover)
{
    popover.removeFromParent();
    popover.release();
}

} // namespace

void VTShell::initialize()
{
    ScreenShell::initialize();
    _mediator = make<ShellMediator>(*this);
}

void VTShell::buildInterface()
{
    ScreenShell::buildInterface();
    // Without a stage no background is made, which is why the methods that stop and play it test
    // for null.
    if (!VTApplication::sharedApplication()->stage())
        return;
    _background = addChildAt(make<ApplicationBackground>(), 0);
    if (AppMetrics::isMobile())
        _background->stop();
}

void VTShell::showPreloader(std::shared_ptr<VTView> preloader)
{
    changeView(std::move(preloader));
}

void VTShell::showWelcome()
{
    changeView(make<WelcomeView>());
}

void VTShell::showIntro()
{
    changeView(make<IntroView>());
}

void VTShell::showLevelSelect()
{
    changeView(make<SelectLevelView>());
}

void VTShell::showGameInfo()
{
    changeView(make<GameInfoView>());
}

void VTShell::showGame()
{
    // It lies under the leaving screen, whose exit uncovers it.
    changeView(make<GameView>());
    // changeView has just made the game screen the current one, so this moves the newcomer and not
    // the screen that is leaving.
    sendChildToBack(*_currentView);
}

void VTShell::showAudioSettings()
{
    pushPopover(make<AudioPopover>());
}

void VTShell::showPauseMenu()
{
    pushPopover(make<PausePopover>());
}

void VTShell::showHelp()
{
    pushPopover(make<HelpPopover>());
}

void VTShell::showLevelComplete()
{
    pushPopover(make<LevelCompletePopover>());
}

void VTShell::showEndGame()
{
    pushPopover(make<EndGamePopover>());
}

void VTShell::showLeaderBoard()
{
    pushPopover(make<LeaderBoardPopover>());
}

void VTShell::showMessage(const VTPopoverMessage& message)
{
    pushPopover(make<VTMessagePopover>(message));
}

void VTShell::changeView(std::shared_ptr<VTView> view)
{
    double delay = 0;
    if (_currentView) {
        delay = _currentView->animateOut();
        // The capture holds its own share of the old screen, since _currentView is replaced below.
        // An exit of 0.5 gives a release at 0.6, while the new screen is told 0.5.
        _tweens.delayedCall(delay + SCREEN_RELEASE_MARGIN, [leaving = _currentView] { leaving->release(); });
    }
    _currentView = std::move(view);
    _currentView->animateIn(delay);
    addChild(_currentView);
}

void VTShell::pushPopover(std::shared_ptr<VTView> popover)
{
    // The popover now on top leaves but is neither removed nor released, so that closePopover can
    // bring it back.
    const double delay = _popovers.empty() ? 0 : _popovers.back()->animateOut();
    _popovers.push_back(popover);
    popupLayer->addChild(std::move(popover))->animateIn(delay);
}

void VTShell::closePopover(const VTView* popover)
{
    const auto found =
        std::find_if(_popovers.begin(), _popovers.end(), [&](const auto& stacked) { return stacked.get() == popover; });
    if (found == _popovers.end())
        return;

    // This copy keeps the popover alive once it is erased from the stack, and the delayed call
    // takes a share of its own. Whether it was on top must also be settled before the erase, which
    // changes what back() returns.
    const auto closing = *found;
    const bool wasOnTop = closing == _popovers.back();
    _popovers.erase(found);
    // With audio over pause, closing audio plays its exit, discards it afterwards and brings pause
    // back at once. Closing pause instead skips the exit, as pause is already hidden, and leaves
    // audio alone.
    _tweens.delayedCall(wasOnTop ? closing->animateOut() : 0, [closing] { discardPopover(*closing); });

    if (wasOnTop && !_popovers.empty()) {
        popupLayer->bringChildToFront(*_popovers.back());
        _popovers.back()->animateIn(0);
    }
}

void VTShell::closeAllPopovers()
{
    // The stack is emptied before the first popover is released, so a closePopover call made
    // during a release finds nothing and cannot disturb the loop.
    for (const auto& popover : std::exchange(_popovers, {}))
        discardPopover(*popover);
}

void VTShell::stopBackgroundAnimation()
{
    if (!_background)
        return;
    _background->stop();
    // Only the display list lets go of it; _background keeps the object, so
    // playBackgroundAnimation can put the same one back at the bottom.
    _background->removeFromParent();
}

void VTShell::playBackgroundAnimation()
{
    if (!_background)
        return;
    _background->play();
    addChildAt(_background, 0);
}

} // namespace vt
