#pragma once

#include "platform/base/Geometry.h"

#include <vector>

namespace vt {

/// Which whole level units of a floor plan are blocked. Everything outside the plan is.
class CollisionMap {
public:
    CollisionMap() = default;
    /// All free.
    CollisionMap(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }

    void block(const Rect& area);
    bool isBlocked(Point point) const;

    /// Whether the way is free at every 30th unit along its main axis. The start is not looked at.
    bool hasSight(Point from, Point to) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<bool> _blocked;
};

} // namespace vt
