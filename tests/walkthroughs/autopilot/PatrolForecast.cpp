#include "walkthroughs/autopilot/PatrolForecast.h"

#include <cmath>

namespace vt::test {

namespace {

constexpr double PATROL_SPEED = 200;
/// Anchors are whole units, so he is never quite on the line.
constexpr double ON_ROUTE_TOLERANCE = 6;
/// After a knock-back he jumps back onto his route, and that step says nothing about where he is heading.
constexpr int REJOINING_FRAMES = 2;

double legSeconds(Point leg)
{
    return (std::abs(leg.x) + std::abs(leg.y)) / PATROL_SPEED;
}

} // namespace

PatrolForecast::PatrolForecast(const PatrollingProp& brother, const PropData& data)
    : _brother(&brother)
    , _corners(corners(data))
    , _lastSeen(brother.anchor())
{
    for (std::size_t i = 1; i < _corners.size(); ++i)
        _lapSeconds += legSeconds(_corners[i] - _corners[i - 1]);
}

std::vector<Point> PatrolForecast::corners(const PropData& data)
{
    std::vector<Point> points{data.anchor};
    for (const Point& leg : data.route)
        points.push_back(points.back() + leg);
    points.push_back(data.anchor);
    return points;
}

void PatrolForecast::observe(double frameSeconds)
{
    const Point now = _brother->anchor();
    const Point before = std::exchange(_lastSeen, now);
    if (_brother->threatDisabled()) {
        _framesToRejoin = REJOINING_FRAMES;
        return;
    }
    _routeTime += frameSeconds;
    if (_framesToRejoin > 0) {
        --_framesToRejoin;
        return;
    }

    const auto misfit = [&](double time) {
        return (onRoute(time) - now).length() + (onRoute(time - frameSeconds) - before).length();
    };
    // Going on from the last frame tells apart the stretches that he walks twice in a lap.
    if (misfit(_routeTime) > ON_ROUTE_TOLERANCE) {
        for (int tried = 0; tried * frameSeconds / 4 < _lapSeconds; ++tried) {
            if (const double time = tried * frameSeconds / 4; misfit(time) < misfit(_routeTime))
                _routeTime = time;
        }
    }
    _followsRoute = misfit(_routeTime) <= ON_ROUTE_TOLERANCE && now != before;
}

Point PatrolForecast::positionIn(double seconds) const
{
    if (!isThreatIn(seconds) || !_followsRoute)
        return _brother->anchor();
    return onRoute(_routeTime + seconds - std::max(_brother->disableTime(), 0.0));
}

Point PatrolForecast::onRoute(double routeTime) const
{
    double left = _lapSeconds > 0 ? routeTime - std::floor(routeTime / _lapSeconds) * _lapSeconds : 0;
    for (std::size_t i = 1; i < _corners.size(); ++i) {
        const Point leg = _corners[i] - _corners[i - 1];
        if (left < legSeconds(leg))
            return _corners[i - 1] + leg * (left / legSeconds(leg));
        left -= legSeconds(leg);
    }
    return _corners.back();
}

} // namespace vt::test
