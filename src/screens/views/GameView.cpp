/*
 * Builds the play screen and decides when its splash may go. The stage is built either after a
 * short delay, when its assets are ready on arrival, or on gameAssetsReady(). Two flags, one set
 * by markGameReady() and one by a timer, meet in tryToEndSplash(), which fades the splash and
 * signals the level once both hold. beginSplash() resets both, so the wait can be run again on the
 * same screen. A failure blocks a later build through gameAssetsReady() as well as the end of the
 * splash.
 */
#include "screens/views/GameView.h"

#include "controls/buttons/ButtonActions.h"
#include "controls/buttons/SoundToggleButton.h"
#include "controls/style/Art.h"
#include "controls/style/Layout.h"
#include "core/VTApplication.h"
#include "kelp/Log.h"
#include "platform/base/Numbers.h"
#include "platform/load/ClassRegistry.h"
#include "screens/views/GameMediator.h"
#include "screens/views/GameSplash.h"

namespace vt {

namespace {

/// In the corner panel.
constexpr Point SOUND_TOGGLE_PLACE{12, 4};
constexpr Point PAUSE_BUTTON_PLACE{72, 4};

/// Loading a stage makes frames stutter, so it waits until the screen before has gone.
constexpr double GAME_BUILD_DELAY = 1;
// Counted from beginSplash(), so the build delay is part of it. A game that is ready at 1.8 still
// waits until 3, and one that is ready at 4.2 ends the splash at 4.2.
constexpr double SHORTEST_SPLASH_TIME = 3;
constexpr double GAME_EXIT_TIME = 0.8;

std::string flagText(bool flag)
{
    return flag ? "true" : "false";
}

} // namespace

void GameView::initialize()
{
    ScreenView::initialize();
    _mediator = bindMediator<GameMediator>(MEDIATOR_NAME);
}

void GameView::buildInterface()
{
    ScreenView::buildInterface();
    buildCornerPanel();
    _splash = make<GameSplash>();
    beginSplash();

    // When neither test holds, nothing is scheduled here, and the build waits for
    // gameAssetsReady().
    if (_mediator->areGameAssetsReady())
        _pendingBuild = _tweens.delayedCall(GAME_BUILD_DELAY, [this] { buildGame(); });
    else if (_mediator->isGameAssetMissing())
        _tweens.delayedCall(GAME_BUILD_DELAY, [this] { gameFailed(); });
}

void GameView::buildCornerPanel()
{
    const BitmapPtr art = Art::bitmap(Game::HUD_RIGHT);
    _hudRight = addChild(make<Sprite>());
    _hudRight->graphics().drawBitmap(art);
    _hudRight->setX(stageWidth() - art->width());

    _pauseButton = _hudRight->addChild(Art::button(Game::PAUSE_BUTTON));
    Layout::place(*_pauseButton, PAUSE_BUTTON_PLACE.x, PAUSE_BUTTON_PLACE.y);
    _subscriptions += onPressOrClick(*_pauseButton, [this] { _mediator->pauseGame(); });

    _soundToggle = _hudRight->addChild(make<SoundToggleButton>());
    Layout::place(*_soundToggle, SOUND_TOGGLE_PLACE.x, SOUND_TOGGLE_PLACE.y);
    _soundToggle->mute(_mediator->isMuted());
    listenToSoundToggle();
}

void GameView::listenToSoundToggle()
{
    // Copies the toggle's settled state to the sound. Cancelling first ends the wait for a
    // roll-out, so one press is taken back at most once.
    const auto followToggle = [this] {
        _toggleAbandoned.cancel();
        _mediator->muteSound(_soundToggle->muted());
    };
    _subscriptions += onClick(*_soundToggle, followToggle);
    if (!isMobile())
        return;

    // A touch is answered before the toggle flips, and so has to be taken back when the finger slides off instead.
    _subscriptions += onPressOrClick(*_soundToggle, [this, followToggle] {
        // The toggle still shows its old state here: when it is not muted, the sound is muted at
        // once. A completed click then confirms that, and a roll-out finds the toggle unflipped
        // and restores the sound.
        _mediator->muteSound(!_soundToggle->muted());
        _toggleAbandoned = _soundToggle->listen(ButtonEvent::BUTTON_ROLL_OUT, followToggle);
    });
}

void GameView::gameAssetsReady()
{
    // A pending build has to be tested too, or the game would be built here and again when the
    // delay ends.
    if (!_game && !_pendingBuild.isActive() && !_hasFailed)
        buildGame();
}

void GameView::buildGame()
{
    const std::string gameClass = _mediator->getObjectClass(GameMediator::GAME_ASSET);
    Log::debug("GameClass: " + gameClass, this);
    _game = ClassRegistry::instance().create<VTView, bool>(gameClass, false);
    // Index 0 puts the game beneath the corner panel and the splash, which are already children. A
    // class name that yields no object counts as a failed load.
    if (_game)
        addChildAt(_game, 0);
    else
        gameFailed();
}

void GameView::gameAssetProgress(double fraction)
{
    _splash->setProgress(fraction);
    Log::debug("GameAssetProgress: " + numberText(fraction), this);
}

void GameView::gameFailed()
{
    // The exchange sets the flag and reads its old value in one step, so only the first failure is
    // reported. On a screen that is leaving, the call ends before the flag is touched.
    if (hasBegunToLeave() || std::exchange(_hasFailed, true))
        return;
    _pendingBuild.kill();
    _mediator->reportFailure();
}

void GameView::showSplash()
{
    beginSplash();
    _splash->fadeIn();
}

void GameView::beginSplash()
{
    // The level id serves as the index into the table of exteriors.
    _splash->showVenue(LEVEL_SPLASHES.at(_mediator->getCurrentLevelId()));
    // Added on every round, because fadeOut() takes the splash off its parent. Being added last
    // also keeps it on top.
    addChild(_splash);

    _gameReady = false;
    _viewReady = false;
    // Without this, a timer from the round before could end the new wait early: with showSplash()
    // called at 2, the old one would fire at 3, only 1 into the new round.
    _pendingViewMark.kill();
    _pendingViewMark = _tweens.delayedCall(SHORTEST_SPLASH_TIME, [this] {
        _viewReady = true;
        tryToEndSplash();
    });
}

void GameView::markGameReady()
{
    _gameReady = true;
    tryToEndSplash();
}

void GameView::tryToEndSplash()
{
    const VTApplication& application = *VTApplication::sharedApplication();
    Log::debug("Hide Splash Image: gameReady: " + flagText(_gameReady) + " /// viewReady: " + flagText(_viewReady),
               this);
    application.trace("<br/>Hide Splash? Game=" + flagText(_gameReady) + " View=" + flagText(_viewReady));
    // Both setters call this method, so whichever comes second gets past this test.
    if (!_gameReady || !_viewReady || _hasFailed)
        return;

    Log::debug("Fade out", this);
    _splash->fadeOut();
    _mediator->signalLevelReady();
    application.trace("<br/>Signal that level is ready");
}

double GameView::animateOut()
{
    // This also silences gameFailed() from here on.
    beginToLeave();
    return GAME_EXIT_TIME;
}

void GameView::release()
{
    // The member is emptied before the game is released, so a repeated call finds nothing to
    // release twice.
    if (_game)
        std::exchange(_game, {})->release();
    ScreenView::release();
}

} // namespace vt
