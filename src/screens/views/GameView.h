#pragma once

#include "core/assets/Game.h"
#include "screens/views/ScreenView.h"

namespace vt {

class GameMediator;
class GameSplash;
class SimpleButton;
class SoundToggleButton;

/// The screen on which a stage is played. It hosts the game module, keeps the pause and sound buttons above it, and
/// covers both with a splash until the stage is ready and the splash has been seen for long enough.
class GameView : public ScreenView {
public:
    static constexpr std::string_view MEDIATOR_NAME = "GameView";
    static constexpr auto LEVEL_SPLASHES = Game::EXTERIORS;

    /// Builds the game module, unless that has been done or is about to be.
    void gameAssetsReady();
    void gameAssetProgress(double fraction);
    void markGameReady();
    /// Gives up waiting for the stage, and tells the player.
    void gameFailed();

    /// Covers the game with the selected venue, and begins the wait anew.
    void showSplash();

    double animateOut() override;
    void release() override;

protected:
    void initialize() override;
    void buildInterface() override;

private:
    void buildCornerPanel();
    void listenToSoundToggle();
    void buildGame();
    void beginSplash();
    void tryToEndSplash();

    std::shared_ptr<GameMediator> _mediator;
    bool _gameReady = false;
    bool _viewReady = false;
    bool _hasFailed = false;
    AnimationHandle _pendingBuild;
    AnimationHandle _pendingViewMark;
    Subscription _toggleAbandoned;

    std::shared_ptr<VTView> _game;
    std::shared_ptr<Sprite> _hudRight;
    std::shared_ptr<SimpleButton> _pauseButton;
    std::shared_ptr<SoundToggleButton> _soundToggle;
    std::shared_ptr<GameSplash> _splash;
};

} // namespace vt
