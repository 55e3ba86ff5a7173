#pragma once

#include "core/ui/VTUI.h"

namespace vt {

class GameLevelLoader;

/// A venue's exterior with the loading panel on it. It covers the game screen, and takes every press, while a stage is
/// being prepared, and lets them through once it begins to fade out.
class GameSplash : public VTUI {
public:
    /// Replaces the picture, and empties the bar.
    void showVenue(std::string_view exterior);
    void setProgress(double fraction);

    void fadeIn();
    /// Leaves its parent afterwards.
    void fadeOut();

protected:
    void buildInterface() override;

private:
    void takePresses(bool isCovering);

    std::shared_ptr<GameLevelLoader> _gameLoader;
};

} // namespace vt
