/*
 * Runs a stage from loading to play. createGame() reads the level data and builds the world,
 * loadLevel() resets everything for one stage, and finishLoad() puts the world and HUD in place.
 * Play starts only when the stage is both assembled and announced as ready, in whichever order
 * these happen. From then on each frame event drives the clock, the world and the HUD until
 * stopUpdates() ends the subscription.
 */
#include "game/VTSceneGame.h"

#include "game/LoadFailure.h"
#include "game/VTGameMediator.h"
#include "game/assets/GameAssets.h"
#include "game/hud/GameHUD.h"
#include "game/input/KeyboardInputManager.h"
#include "game/input/TouchInputManager.h"
#include "game/world/VTGameWorld.h"
#include "platform/Runtime.h"

namespace vt {

VTSceneGame::VTSceneGame(bool standalone)
    : _isStandalone(standalone)
{
}

void VTSceneGame::initialize()
{
    VTGameUI::initialize();
    _mediator = make<VTGameMediator>(*this);
    _mediator->storeDimensions(stageWidth(), stageHeight());
}

void VTSceneGame::initializeStage()
{
    if (isMobile())
        _input = std::make_unique<TouchInputManager>(*Scene::of(*this), appScale());
    else
        _input = std::make_unique<KeyboardInputManager>(*Scene::of(*this));

    if (_isStandalone)
        _mediator->initStandalone();
    else
        createGame();
}

void VTSceneGame::release()
{
    VTGameUI::release();
    stopUpdates();
    _input.reset();
    if (_world)
        _world->release();
    if (_hud)
        _hud->release();
    GameAssets::instance().release();
    // Released last, because this removes the model's proxy, and after that gameModel() throws for
    // whoever still asks.
    _mediator->release();
}

void VTSceneGame::createGame()
{
    // If the data cannot be read, no world is made, and later calls to loadLevel() return at once.
    if (!runLoadStep([this] { _mediator->storeGameData(); }))
        return;
    _world = make<VTGameWorld>();
    loadLevel(_mediator->getLevelIndex());
}

void VTSceneGame::loadLevel(int index)
{
    if (!_world)
        return;
    stopUpdates();
    // A standalone module has no host to announce the stage, so it counts as ready from the start.
    _isLevelReady = _isStandalone;
    _isLevelAssembled = false;
    _mediator->playState() = {};
    _mediator->updateTime(0);
    if (_hud)
        _hud->reset();
    _world->removeFromParent();
    _world->reset();
    _world->loadLevel(index, [this] { finishLoad(); });
}

void VTSceneGame::finishLoad()
{
    // Index 0 keeps the world beneath the HUD, which stays in place from one stage to the next.
    addChildAt(_world, 0);
    if (!_hud) {
        _hud = make<GameHUD>();
        addChild(_hud);
    }
    _isLevelAssembled = true;
    // Under the host's splash nothing moves: the brothers and the script's scenes begin with play, however long the
    // stage took to load, and the first stage after a reload starts as the first one did.
    _world->pause();
    startPlayIfReady();
}

void VTSceneGame::handleLevelReady()
{
    _isLevelReady = true;
    startPlayIfReady();
}

void VTSceneGame::startPlayIfReady()
{
    PlayState& play = _mediator->playState();
    if (!_isLevelReady || !_isLevelAssembled || play.isComplete())
        return;

    play.start();
    _clock.start();
    _world->checkForTutorial();
    // The tutorial check can change the play state, so it is read again here rather than assumed
    // to be running.
    if (play.isRunning()) {
        _world->unpause();
        startUpdates();
    } else {
        stopUpdates();
        _world->pause();
    }
}

void VTSceneGame::startUpdates()
{
    _clock.resume();
    _input->unpause();
    // Starting twice must not subscribe twice, or each frame would update the world two times.
    if (!_frames)
        _frames = Runtime::current().frameEvent().listen(guarded([this] { onUpdate(); }));
}

void VTSceneGame::stopUpdates()
{
    _clock.stop();
    if (_input)
        _input->pause();
    _frames.cancel();
}

void VTSceneGame::sufferTimePenalty()
{
    _clock.addPenalty(GameConstants::TIME_PENALTY);
}

void VTSceneGame::onUpdate()
{
    // Read before the world moves, so a penalty added during the update shows on the clock one
    // frame later.
    const int elapsed = _clock.elapsedSeconds();
    _world->update(_clock.beginFrame(), *_input);
    _hud->updateClock(elapsed);
    _mediator->updateTime(elapsed);
}

} // namespace vt
