#pragma once

#include "game/VTGameBaseMediator.h"

namespace vt {

class VTSceneGame;

/// Turns the host's notifications into calls on the scene's root, and keeps the game's model for as long as that lives.
/// It registers before the module's other mediators, so they find the model's play state already up to date.
class VTGameMediator : public VTGameBaseMediator {
public:
    static constexpr std::string_view MEDIATOR_NAME = "VTGameMediator";

    explicit VTGameMediator(VTSceneGame& scene);

    void release() override;

    /// Creates the game as soon as the application has started up.
    void initStandalone();
    void storeDimensions(double width, double height);
    /// Throws DataError for level data that is not well-formed.
    void storeGameData();
    void updateTime(int seconds);

    PlayState& playState() const { return gameModel().play; }
    int getLevelIndex() const;

protected:
    void construct() override;

private:
    void createStandaloneGame();
    void resumeGame();

    VTSceneGame& _scene;
    bool _awaitsStartUp = false;
};

} // namespace vt
