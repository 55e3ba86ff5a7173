/*
 * Links the facade to the scene's root. Notifications change the play state in the model and then
 * start, stop or reload the scene, while the scene calls back to store its size, level data and
 * elapsed time. The model lives in a proxy that is registered on construction and removed on
 * release, so the store methods work only between the two.
 */
#include "game/VTGameMediator.h"

#include "core/proxies/SpritesheetProxy.h"
#include "core/proxies/StagesProxy.h"
#include "game/VTGameProxy.h"
#include "game/VTSceneGame.h"
#include "game/assets/GameSFX.h"
#include "kelp/mvc/proxies/AssetsProxy.h"
#include "kelp/mvc/proxies/LibraryProxy.h"

namespace vt {

VTGameMediator::VTGameMediator(VTSceneGame& scene)
    : VTGameBaseMediator(MEDIATOR_NAME, &scene)
    , _scene(scene)
{
    // Start-up can end before or after the sheets arrive, so both events try to create the game,
    // and the flag lets only one attempt through.
    on(Notifications::INITIALIZATION_COMPLETE, [this] { createStandaloneGame(); });
    on(Notifications::SPRITESHEETS_READY, [this] { createStandaloneGame(); });
    on(Notifications::LEVEL_READY, [this] { _scene.handleLevelReady(); });
    on(Notifications::START_GAME, [this] { _scene.loadLevel(getLevelIndex()); });
    on(Notifications::PAUSE_GAME, [this] {
        playState().beginPause();
        _scene.stopUpdates();
    });
    on(Notifications::RESUME_GAME, [this] { resumeGame(); });
    on(Notifications::LEVEL_COMPLETE, [this] {
        playState().complete();
        _scene.stopUpdates();
    });
    on(GameNotifications::START_PATROL_PUNISHMENT, [this] { _scene.sufferTimePenalty(); });
}

void VTGameMediator::construct()
{
    VTGameBaseMediator::construct();
    facade().registerProxy(make<VTGameProxy>());
    getLibraryProxy()->addAssetGenerator(std::make_shared<GameSFX>());
}

void VTGameMediator::release()
{
    facade().removeProxy(VTGameProxy::PROXY_NAME);
    VTGameBaseMediator::release();
}

void VTGameMediator::initStandalone()
{
    gameModel().isStandalone = true;
    _awaitsStartUp = true;
    createStandaloneGame();
}

void VTGameMediator::createStandaloneGame()
{
    // The sheets are the last thing that start-up loads, and in a web page they may arrive after it has ended.
    const SpritesheetProxy* sheets = getSpritesheetProxy();
    // The exchange stands last so that the flag is cleared only once the sheets are ready. Placed
    // earlier, it would use up the one attempt while they were still loading.
    if (sheets && sheets->isDataReady() && std::exchange(_awaitsStartUp, false))
        _scene.createGame();
}

void VTGameMediator::resumeGame()
{
    playState().endPause();
    // Ending the pause need not mean that play is running, for instance before the stage has
    // started, so the state is asked again.
    if (playState().isRunning())
        _scene.startUpdates();
}

void VTGameMediator::storeDimensions(double width, double height)
{
    gameModel().appW = width;
    gameModel().appH = height;
}

void VTGameMediator::storeGameData()
{
    gameModel().gameData = GameData(getAssetsProxy()->getDataStringAsXML("GameData"));
}

void VTGameMediator::updateTime(int seconds)
{
    gameModel().elapsedTime = seconds;
}

int VTGameMediator::getLevelIndex() const
{
    const StagesProxy* stages = getStagesProxy();
    return stages ? stages->getSelection().index() : 0;
}

} // namespace vt
