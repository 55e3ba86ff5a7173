#pragma once

#include "game/actors/Prop.h"
#include "game/maze/CollisionMap.h"
#include "game/maze/Panning.h"

namespace vt {

class AdvancedLoader;
class VTGameMazeMediator;

/// The ground of one stage: its background, its walls and its finish area.
class VTGameMaze : public VTGameUI {
public:
    /// The level must outlive the maze.
    VTGameMaze(const LevelData& level, double sceneWidth, double sceneHeight);

    void release() override;

    /// Paints the walls and starts on the background, which in a web page is downloaded. Throws DataError for a
    /// picture that is missing.
    void buildLevel();

    void refreshDynamicBounds(const PropList& props);

    /// Strictly inside: its edges do not count.
    bool isInFinishArea(Point position) const;

    const Projection& projection() const { return _projection; }
    const Panning& panning() const { return _panning; }

    /// The walls alone, and with the props that block.
    const CollisionMap& boundaries() const { return _boundaries; }
    const CollisionMap& compositeBounds() const { return _compositeBounds; }

protected:
    void initialize() override;

private:
    void paintWalls();
    void addRowHouses();
    void downloadBackground();
    void addBackground(const Bitmap& picture);

    const LevelData& _level;
    Projection _projection;
    Panning _panning;
    CollisionMap _boundaries;
    CollisionMap _compositeBounds;
    std::shared_ptr<VTGameMazeMediator> _mediator;
    std::shared_ptr<AdvancedLoader> _loader;
    Subscriptions _download;
};

} // namespace vt
