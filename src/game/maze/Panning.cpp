/*
 * Works out the scroll limits of a stage once, then moves the offset halfway to its goal on each
 * call, leaving an axis that need not pan where it is.
 */
#include "game/maze/Panning.h"

#include "game/GameConstants.h"

#include <algorithm>
#include <cmath>

namespace vt {

// _allowPanningV reads _maxScrollY, so that field must stay declared before it.
Panning::Panning(const LevelData& level, const Projection& projection, double sceneWidth, double sceneHeight,
                 int density)
    : _sceneCentre{sceneWidth / 2, sceneHeight / 2}
    , _maxScrollY(level.scrollMaxY * density)
    , _allowPanningH(sceneWidth < level.scrollableWidth)
    , _allowPanningV(sceneHeight < std::abs(projection.y2Dto3D(projection.levelH())) + std::abs(_maxScrollY))
{
    const double widening = (sceneWidth - GameConstants::STANDALONE_W) / 2;
    const int reach = density * density;
    // Both limits are held to include 0, so the lower never passes the upper, as std::clamp
    // requires.
    _minScroll = std::min(level.scrollMin * reach + widening, 0.0);
    _maxScroll = std::max(level.scrollMax * reach - widening, 0.0);
    if (!_allowPanningH)
        _startOffset.x = (level.scrollMax + level.scrollMin) / 2;
}

Point Panning::follow(Point offset, Point target) const
{
    // With offset 0, centre 400 and target 500, centring needs -100, and this gives -50.
    const Point halfway = (offset + _sceneCentre - target) * 0.5;
    return {_allowPanningH ? std::clamp(halfway.x, _minScroll, _maxScroll) : offset.x,
            _allowPanningV ? std::min(_maxScrollY, std::max(0.0, halfway.y)) : offset.y};
}

} // namespace vt
