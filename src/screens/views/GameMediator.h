#pragma once

#include "core/mediators/VTMediator.h"
#include "core/model/IVTMessagePopoverDelegate.h"

namespace vt {

class GameView;

/// The game screen's side of the handshake with the game module, and all that follows a finished stage. It serves every
/// game screen of the run, and ignores its notifications while there is none.
class GameMediator : public VTMediator, public IVTMessagePopoverDelegate {
public:
    /// The asset that holds the game module.
    static constexpr std::string_view GAME_ASSET = "Game";

    GameMediator(std::string_view name, Object* view);

    static int getCurrentLevelId();
    static int getCurrentStageId();

    bool areGameAssetsReady() const;
    /// Whether something that the game needs is neither there nor on its way.
    bool isGameAssetMissing() const;

    static void pauseGame();
    static void signalLevelReady();

    /// Shows the error box, whose button leads to level select.
    void reportFailure();
    bool popoverDidCancel() override;
    void popoverDidSelectOption(std::size_t, const std::string&) override { }

    void handleNotification(const Notification& notification) override;

private:
    GameView& view() const;
    void onAssetArrived() const;
    void onMazeReady();
    void onLevelComplete(int seconds);
    static void trackStage(const std::string& action);

    bool _trackCompletion = false;
};

} // namespace vt
