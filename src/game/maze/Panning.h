#pragma once

#include "game/level/LevelData.h"
#include "game/level/Projection.h"

namespace vt {

/// How far the view of a stage may pan in a scene of a given size, and how it follows the heroine. Offsets are those of
/// the maze, in pixels.
class Panning {
public:
    Panning(const LevelData& level, const Projection& projection, double sceneWidth, double sceneHeight, int density);

    /// Where the view begins, and stays on an axis that does not pan.
    Point startOffset() const { return _startOffset; }

    /// One frame later: halfway to centring the point of the maze, within the limits.
    Point follow(Point offset, Point target) const;

private:
    Point _sceneCentre;
    Point _startOffset;
    double _minScroll;
    double _maxScroll;
    double _maxScrollY;
    bool _allowPanningH;
    bool _allowPanningV;
};

} // namespace vt
