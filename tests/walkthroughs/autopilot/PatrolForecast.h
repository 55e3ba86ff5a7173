#pragma once

#include "game/actors/PatrollingProp.h"

namespace vt::test {

/// Where a brother will be, worked out as a player would: from his round, and from watching him walk it.
class PatrolForecast {
public:
    PatrolForecast(const PatrollingProp& brother, const PropData& data);

    /// The corners of a patrol's round, from its start back to its start.
    static std::vector<Point> corners(const PropData& data);

    const PatrollingProp& brother() const { return *_brother; }

    /// To be called after every frame.
    void observe(double frameSeconds);

    Point positionIn(double seconds) const;
    bool isThreatIn(double seconds) const { return seconds >= _brother->disableTime(); }

private:
    Point onRoute(double routeTime) const;

    const PatrollingProp* _brother;
    std::vector<Point> _corners;
    double _lapSeconds = 0;
    Point _lastSeen;
    double _routeTime = 0;
    int _framesToRejoin = 0;
    bool _followsRoute = true;
};

} // namespace vt::test
