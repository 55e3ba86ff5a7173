/*
 * Passes loading progress, readiness and failure to the game view, and handles pausing and the end
 * of a stage. Progress goes straight to the view, but an arriving asset first has the whole set of
 * needs checked. When a stage ends, the splash covers the game, the result is recorded and sent
 * on, and the completion popover follows.
 */
#include "screens/views/GameMediator.h"

#include "core/Popovers.h"
#include "core/Views.h"
#include "core/proxies/SpritesheetProxy.h"
#include "core/proxies/StagesProxy.h"
#include "kelp/data/AssetTypes.h"
#include "kelp/mvc/commands/LoadAssetCommand.h"
#include "kelp/mvc/proxies/AssetsProxy.h"
#include "screens/shell/StartUpError.h"
#include "screens/views/GameView.h"

#include <algorithm>
#include <array>

namespace vt {

namespace {

struct NeededAsset {
    std::string_view id;
    std::string_view type;
};

// Both the readiness test and the missing test run over this list, so an asset added here counts
// in both.
constexpr std::array NEEDED_ASSETS{
    NeededAsset{"Spritesheets", AssetTypes::ASSET_LIBRARY},
    NeededAsset{"GameAssets", AssetTypes::ASSET_LIBRARY},
    NeededAsset{"GameData", AssetTypes::DATA},
    NeededAsset{GameMediator::GAME_ASSET, AssetTypes::OBJECT},
};

} // namespace

GameMediator::GameMediator(std::string_view name, Object* screen)
    : VTMediator(name, screen)
{
    using namespace Notifications;
    on(LEVEL_COMPLETE, [this](int seconds) { onLevelComplete(seconds); });
    on(MAZE_READY, [this] { onMazeReady(); });
    on(SHOW_SPLASH, [this] { view().showSplash(); });
    on(GAME_PROGRESS, [this](const AssetProgress& report) { view().gameAssetProgress(report.assetProgress); });
    on(LEVEL_INIT_PROGRESS, [this](double fraction) { view().gameAssetProgress(fraction); });
    on(GAME_COMPLETE, [this] { onAssetArrived(); });
    on(SPRITESHEETS_READY, [this] { onAssetArrived(); });
    on(GAME_FAILED, [this] { view().gameFailed(); });
}

void GameMediator::handleNotification(const Notification& notification)
{
    // The handlers reach the screen through view(), which dereferences it, so nothing may get
    // through while no screen is attached.
    if (viewComponent())
        VTMediator::handleNotification(notification);
}

int GameMediator::getCurrentLevelId()
{
    return getStagesProxy()->getSelectedLevelId();
}

int GameMediator::getCurrentStageId()
{
    return getStagesProxy()->getSelectedStageId();
}

bool GameMediator::areGameAssetsReady() const
{
    const SpritesheetProxy* sheets = getSpritesheetProxy();
    const auto isThere = [this](const NeededAsset& asset) { return isAssetAvailable(asset.id, asset.type); };
    // Having the asset library is not enough; the sheets' proxy must exist and report its data
    // ready too.
    return sheets && sheets->isDataReady() && std::all_of(NEEDED_ASSETS.begin(), NEEDED_ASSETS.end(), isThere);
}

bool GameMediator::isGameAssetMissing() const
{
    return std::any_of(NEEDED_ASSETS.begin(), NEEDED_ASSETS.end(), [this](const NeededAsset& asset) {
        // An asset still loading is not missing. With three assets there and the fourth on its
        // way, the game is neither ready nor missing anything, and the caller can wait.
        return !isAssetAvailable(asset.id, asset.type) && !getAssetsProxy()->isLoading(asset.id);
    });
}

void GameMediator::pauseGame()
{
    sendNotification(Notifications::PAUSE_GAME);
    sendNotification(Notifications::SHOW_POPOVER, Popovers::PAUSE);
}

void GameMediator::signalLevelReady()
{
    sendNotification(Notifications::LEVEL_READY);
    trackStage("LevelStart/");
}

void GameMediator::reportFailure()
{
    // The box's only button is its cancel button, so pressing it arrives in popoverDidCancel,
    // which opens level select and lets the box close.
    sendNotification(Notifications::SHOW_MESSAGE, startUpError(shared(*this)));
}

bool GameMediator::popoverDidCancel()
{
    sendNotification(Notifications::SHOW_VIEW, Views::SELECT_LEVEL);
    return true;
}

GameView& GameMediator::view() const
{
    return *viewComponent<GameView>();
}

void GameMediator::onAssetArrived() const
{
    // The game and the spritesheets may finish in either order; the earlier one fails this test
    // and the later one passes it.
    if (areGameAssetsReady())
        view().gameAssetsReady();
}

void GameMediator::onMazeReady()
{
    _trackCompletion = true;
    view().markGameReady();
}

void GameMediator::onLevelComplete(int seconds)
{
    // The flag is set by MAZE_READY and cleared here, so a repeated LEVEL_COMPLETE for the same
    // maze is not tracked twice. The steps below run each time.
    if (std::exchange(_trackCompletion, false))
        trackStage("LevelComplete/");
    view().showSplash();

    StagesProxy& stages = *getStagesProxy();
    stages.unlockNextLevel();
    // The score is the time in seconds, and it is stored before the completion popover is asked
    // for.
    stages.getSelectedStage().score = seconds;
    // With Facebook connected the score is sent for saving; otherwise only the leaderboard of this
    // level and stage is requested.
    if (isFacebookConnected())
        sendNotification(Notifications::SAVE_SCORE, seconds);
    else
        sendNotification(Notifications::GET_LEADERBOARD, {getCurrentLevelId(), getCurrentStageId()});
    sendNotification(Notifications::SHOW_POPOVER, Popovers::STAGE_COMPLETE);
}

void GameMediator::trackStage(const std::string& action)
{
    // Tracked numbers start at 1: a selection with index 0 is sent as "LevelStart/1".
    sendNotification(Notifications::TRACK_EVENT, action + std::to_string(getStagesProxy()->getSelection().index() + 1));
}

} // namespace vt
