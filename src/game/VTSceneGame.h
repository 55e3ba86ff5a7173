#pragma once

#include "game/StageClock.h"
#include "game/VTGameUI.h"
#include "game/input/InputManager.h"

namespace vt {

class GameHUD;
class VTGameMediator;
class VTGameWorld;

/// The root of the GPU scene. It owns the world, the HUD and the input, and runs the frame loop and the stage clock.
class VTSceneGame : public VTGameUI {
public:
    /// A module that runs by itself waits for the application's start-up, and not for "LevelReady".
    explicit VTSceneGame(bool standalone);

    void release() override;

    /// Reads the level data and loads the selected stage.
    void createGame();
    /// Loads another stage in place.
    void loadLevel(int index);
    void handleLevelReady();

    void startUpdates();
    void stopUpdates();
    void sufferTimePenalty();

    bool isRunning() const { return static_cast<bool>(_frames); }

    /// None before createGame().
    const VTGameWorld* world() const { return _world.get(); }
    /// None until the first stage is assembled.
    const GameHUD* hud() const { return _hud.get(); }

protected:
    void initialize() override;
    void initializeStage() override;

private:
    void finishLoad();
    void startPlayIfReady();
    void onUpdate();

    bool _isStandalone;
    bool _isLevelReady = false;
    bool _isLevelAssembled = false;
    StageClock _clock;
    std::shared_ptr<VTGameMediator> _mediator;
    std::shared_ptr<VTGameWorld> _world;
    std::shared_ptr<GameHUD> _hud;
    std::unique_ptr<InputManager> _input;
    Subscription _frames;
};

} // namespace vt
