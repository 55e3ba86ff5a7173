/*
 * Ties the collision maps, the movement test and the heroine's stored position together. init()
 * has to come first, since it supplies the maps and the start from which reachability is judged.
 * The position itself lives behind the mediator, so both moving and warping end in warpPlayer().
 */
#include "game/maze/CollisionManager.h"

#include "game/maze/CollisionManagerMediator.h"
#include "game/maze/FloorReach.h"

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
    // The two maps are equal only until refreshBounds() replaces the composite one; _wallsMap
    // stays as it is for sight tests that ignore props.
    _wallsMap = _collisionMap = walls;
    _start = start;
    warpPlayer(start);
}

bool CollisionManager::refreshBounds(const CollisionMap& compositeBounds)
{
    // The old map is kept for the comparison below, which tells a new pocket from an old one.
    CollisionMap before = std::exchange(_collisionMap, compositeBounds);
    const Point position = playerPosition();
    const FloorReach now(_collisionMap, _start);
    if (now.reachesHome(position) || !now.isInPocket(position))
        return false;
    // Only what this refresh brings: a pocket that she stood in already is not for the bounds to mend.
    if (FloorReach(before, _start).isInPocket(position))
        return false;
    const std::optional<Point> place = now.nearestFreePlace(position);
    if (!place)
        return false;
    warpPlayer(*place);
    return true;
}

Point CollisionManager::movePlayer(Point displacement, double seconds)
{
    // A zero move is not recorded, so the model keeps her last real move while she stands still.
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
