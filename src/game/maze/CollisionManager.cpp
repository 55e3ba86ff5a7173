#include "game/maze/CollisionManager.h"

#include "game/maze/CollisionManagerMediator.h"

namespace vt {

CollisionManager::CollisionManager()
    : _mediator(make<CollisionManagerMediator>())
{
}

void CollisionManager::release()
{
    _mediator->release();
}

void CollisionManager::init(const CollisionMap& walls, Point start)
{
    _wallsMap = _collisionMap = walls;
    warpPlayer(start);
}

Point CollisionManager::movePlayer(Point displacement, double seconds)
{
    if (displacement != Point{})
        _mediator->setPlayerVec(displacement);
    const Point position = playerPosition();
    warpPlayer(position + _movementTest.allowedMove(_collisionMap, position, displacement, seconds));
    return playerPosition();
}

void CollisionManager::warpPlayer(Point position)
{
    _mediator->setPlayerPosition(position);
}

Point CollisionManager::playerPosition() const
{
    return _mediator->playerPosition();
}

bool CollisionManager::lineBetween(Point from, Point to, bool includeProps) const
{
    return (includeProps ? _collisionMap : _wallsMap).hasSight(from, to);
}

} // namespace vt
