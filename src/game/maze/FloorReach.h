#pragma once

#include "game/maze/CollisionMap.h"

#include <functional>
#include <optional>
#include <vector>

namespace vt {

/// Which places of one collision map the heroine can stand on, and which of them she can walk to from a given place.
/// A bounds refresh asks it whether what has just landed shuts her in, and where else she could be set down.
class FloorReach {
public:
    /// `home` is the place that every other is judged by: she is free wherever she can walk from there.
    FloorReach(const CollisionMap& map, Point home);

    /// Whether her box, `margin` wider on every side, holds nothing that blocks there.
    bool isClear(Point at, double margin = 0) const;
    /// Whether she could walk from there to the home place.
    bool reachesHome(Point from) const;
    /// Whether she is held where she stands: inside something, or with no more floor round her than a step or two.
    /// Floor that is only cut off from home is no pocket, since a script may well open it again.
    bool isInPocket(Point at) const;
    /// The nearest place to `near` from which she can walk home and step any way at once, or nothing when the home
    /// place itself is shut.
    std::optional<Point> nearestFreePlace(Point near) const;

private:
    int columnOf(double x) const;
    int rowOf(double y) const;
    Point pointAt(int column, int row) const;
    bool isClearBetween(Point a, Point b) const;
    /// The lattice places round her that she can slide to in a straight line.
    std::vector<int> cellsJoining(Point from) const;
    int blockedIn(int left, int top, int right, int bottom) const;
    void spreadFromHome();
    /// Marks the clear lattice places that can be walked to from the cells given; true as soon as `stop` accepts one.
    bool spread(std::vector<int> stack, std::vector<bool>& marked, const std::function<bool(int)>& stop) const;

    int _width;
    int _height;
    /// Blocked units above and left of each corner, so that any rectangle is looked at in four reads.
    std::vector<int> _sums;
    Point _home;
    int _columns = 0;
    int _rows = 0;
    /// The places of a lattice through home that she can walk to from there.
    std::vector<bool> _reached;
};

} // namespace vt
