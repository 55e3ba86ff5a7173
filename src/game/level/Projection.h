#pragma once

#include "platform/base/Geometry.h"

namespace vt {

struct LevelData;

/// Where a stage's floor plan and its background lie in a scene of a given size. The game places its actors with it
/// and the baker paints the rooms with it, so the two always agree.
class Projection {
public:
    /// No actor is drawn smaller than this, however far back it stands.
    static constexpr double SMALLEST_ACTOR_SCALE = 0.71;

    /// `density` is 2 on a high-density screen, else 1.
    Projection(const LevelData& level, double sceneWidth, double sceneHeight, int density);

    /// The level's size in pixels at its near edge.
    int levelW() const { return _levelW; }
    int levelH() const { return _trueLevelH * _density; }
    int trueLevelH() const { return _trueLevelH; }

    /// The level's rectangle in level units.
    Rect floorPlan() const { return {0, 0, static_cast<double>(_levelW) / _density, static_cast<double>(_trueLevelH)}; }

    /// From level units to the maze's pixels.
    Point position2Dto3D(Point position) const;

    // Its pieces; a depth is the distance from the near edge.
    double x2Dto3D(double x, double depth) const;
    double y2Dto3D(double depth) const;
    double w2Dto3D(double width, double depth) const;

    double scaleAtY2D(double y) const;
    /// scaleAtY2D(), but never below SMALLEST_ACTOR_SCALE.
    double actorScaleAt(double y) const;

    /// The top-left corner of the background picture.
    Point backgroundOrigin() const { return _backgroundOrigin; }

    /// The bottom-left corner of the first picture of the row houses, which stand on the background's upper edge.
    Point rowHousesOrigin() const { return _rowHousesOrigin; }

private:
    int _density;
    int _levelW;
    int _trueLevelH;
    /// The level's near-left corner is drawn just above this point.
    Point _floorOrigin;
    Point _backgroundOrigin;
    Point _rowHousesOrigin;
};

} // namespace vt
