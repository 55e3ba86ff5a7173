#pragma once

#include "game/maze/MovementTest.h"

#include <memory>

namespace vt {

class CollisionManagerMediator;

/// Moves the heroine, in level units, and keeps her out of walls and blocking props.
class CollisionManager {
public:
    CollisionManager();

    void release();

    void init(const CollisionMap& walls, Point start);
    /// Something that has just come to stand where she is, or round her, may leave her inside it or in a pocket with
    /// no way out: she is then set down at the nearest place that has room and from which she can walk back to the
    /// start. Tells whether she was.
    bool refreshBounds(const CollisionMap& compositeBounds);

    /// `seconds` is the frame's whole step. Gives her new position.
    Point movePlayer(Point displacement, double seconds);
    void warpPlayer(Point position);
    Point playerPosition() const;

    /// Whether one point can be seen from the other.
    bool lineBetween(Point from, Point to, bool includeProps = true) const;

    const CollisionMap& wallsMap() const { return _wallsMap; }
    /// The walls and the props that block.
    const CollisionMap& collisionMap() const { return _collisionMap; }

private:
    std::shared_ptr<CollisionManagerMediator> _mediator;
    CollisionMap _wallsMap;
    CollisionMap _collisionMap;
    MovementTest _movementTest;
    Point _start;
};

} // namespace vt
