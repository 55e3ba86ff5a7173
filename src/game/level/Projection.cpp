/*
 * Maps the flat floor plan of a stage to scene pixels with a simple perspective. The constructor
 * fixes the origins of floor, background and row houses from the scene's size; after that the
 * methods only compute. Depth grows from the near edge, where y equals the level's height, and
 * both widths and vertical distances shrink with it.
 */
#include "game/level/Projection.h"

#include "game/level/LevelData.h"
#include "platform/base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace vt {

namespace {

constexpr double HORIZON_HEIGHT = 988;
constexpr double NEAR_DEPTH_SQUEEZE = 0.2;
constexpr double NARROWING_PER_100 = 0.0825;
// At this depth scaleAtY2D() gives one half. actorScaleAt() stops shrinking much sooner, at a
// depth of about 817, where the scale reaches 0.71.
constexpr double HALF_SIZE_DEPTH = 2000;

// The floor hangs from the bottom of a frame that is centred in the scene.
constexpr double FLOOR_FRAME_HEIGHT = 700;
constexpr double FLOOR_ABOVE_FRAME = 120;

constexpr double DENSE_BACKGROUND_LIFT = 500;

} // namespace

Projection::Projection(const LevelData& level, double sceneWidth, double sceneHeight, int density)
    : _density(density)
    , _levelW(level.width * density)
    , _trueLevelH(level.height)
{
    // For a level 800 pixels wide in a scene of 960 by 800, this is (80, 630).
    _floorOrigin = {std::trunc((sceneWidth - _levelW) / 2),
                    std::trunc(sceneHeight - (sceneHeight - FLOOR_FRAME_HEIGHT) / 2) - FLOOR_ABOVE_FRAME};
    const double backgroundTop =
        (sceneHeight - GameConstants::STANDALONE_H) / 2 - (density > 1 ? DENSE_BACKGROUND_LIFT : 0);
    // scrollMin is truncated before it is multiplied, so the shift is a whole number of level
    // pixels at either density.
    _backgroundOrigin = {_floorOrigin.x + std::trunc(level.scrollMin) * density, std::trunc(backgroundTop)};
    _rowHousesOrigin = {std::trunc(-_levelW / 2.0), backgroundTop};
}

Point Projection::position2Dto3D(Point position) const
{
    const double depth = _trueLevelH - position.y;
    return {x2Dto3D(position.x, depth) + _floorOrigin.x,
            _floorOrigin.y - y2Dto3D(depth) - GameConstants::WALL_HEIGHT * _density};
}

double Projection::x2Dto3D(double x, double depth) const
{
    const double middle = halve(_levelW);
    // x is measured from the middle column, so that column stays upright and the sides lean
    // towards it with depth.
    return middle + w2Dto3D(x - middle / _density, depth);
}

double Projection::y2Dto3D(double depth) const
{
    // At density 1 a depth of 988 comes out as 988 / 2.2, about 449 pixels.
    return depth / (1 + (depth / HORIZON_HEIGHT + NEAR_DEPTH_SQUEEZE)) * _density;
}

double Projection::w2Dto3D(double width, double depth) const
{
    return width / (1 + depth / 100 * NARROWING_PER_100) * _density;
}

double Projection::scaleAtY2D(double y) const
{
    return 1 / (1 + (_trueLevelH - y) / HALF_SIZE_DEPTH);
}

double Projection::actorScaleAt(double y) const
{
    return std::max(SMALLEST_ACTOR_SCALE, scaleAtY2D(y));
}

} // namespace vt
