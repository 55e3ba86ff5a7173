/*
 * Cuts a wished move down to what the walls allow. Each axis is probed by itself at the leading
 * edge of her box, so a diagonal move keeps the axis that is free. A straight move whose edge has
 * just one free corner is first swapped for a move towards that corner, and the side chosen is
 * kept from call to call.
 */
#include "game/maze/MovementTest.h"

#include "game/GameConstants.h"

#include <cmath>

namespace vt {

namespace {

constexpr double HALF_BOX = GameConstants::PLAYER_W / 2;

/// What the leading edge of her box would meet.
struct EdgeProbe {
    bool isBlocked = false;
    /// Towards the free corner when only the other one is blocked.
    int freeSide = 0;
};

EdgeProbe probeEdge(const CollisionMap& map, Point middle, Point toCorner)
{
    const bool before = map.isBlocked(middle - toCorner);
    const bool after = map.isBlocked(middle + toCorner);
    // A block at the first corner alone gives 1 - 0 = 1, at the second alone -1. With both or
    // neither blocked it is 0, which means no slide.
    return {before || after || map.isBlocked(middle), static_cast<int>(before) - static_cast<int>(after)};
}

EdgeProbe probeAcross(const CollisionMap& map, Point position, double move, double seconds)
{
    if (move == 0)
        return {};
    // Only the sign of `move` counts here; the distance is half a box plus a frame at full speed.
    const double ahead = std::copysign(HALF_BOX + GameConstants::PLAYER_SPEED_X * seconds, move);
    return probeEdge(map, position + Point{ahead, 0}, {0, HALF_BOX});
}

EdgeProbe probeInDepth(const CollisionMap& map, Point position, double move, double seconds)
{
    if (move == 0)
        return {};
    const double ahead = std::copysign(HALF_BOX + GameConstants::PLAYER_SPEED_Y * seconds, move);
    return probeEdge(map, position + Point{0, ahead}, {HALF_BOX, 0});
}

bool acceptSlide(int& current, int proposed)
{
    // While `current` is 1, a proposal of -1 is refused until the slide is reset to 0.
    if (proposed == 0 || proposed == -current)
        return false;
    current = proposed;
    return true;
}

} // namespace

Point MovementTest::allowedMove(const CollisionMap& map, Point position, Point move, double seconds)
{
    if (move.y == 0)
        _slideX = 0;
    if (move.x == 0)
        _slideY = 0;

    // With _slideY at 1, a move of {4, 0} becomes {0, 2}.
    if (move.y == 0 && acceptSlide(_slideY, probeAcross(map, position, move.x, seconds).freeSide))
        move = {0, _slideY * std::abs(move.x) / 2};
    else if (move.x == 0 && acceptSlide(_slideX, probeInDepth(map, position, move.y, seconds).freeSide))
        move = {_slideX * std::abs(move.y) / 2, 0};

    // A turned move is probed afresh, so a slide into a wall also stops.
    return {probeAcross(map, position, move.x, seconds).isBlocked ? 0 : move.x,
            probeInDepth(map, position, move.y, seconds).isBlocked ? 0 : move.y};
}

} // namespace vt
