#pragma once

#include "game/maze/CollisionMap.h"

namespace vt {

/// Decides how much of a move the heroine can make. She glides along walls, and a straight move that only clips a
/// corner is turned aside at half speed.
class MovementTest {
public:
    /// `seconds` is the frame's step, by which she looks ahead.
    Point allowedMove(const CollisionMap& map, Point position, Point move, double seconds);

private:
    // The side to which she is sliding round a corner: -1, 0 or 1. Keeping it stops her shaking between two corners.
    int _slideX = 0;
    int _slideY = 0;
};

} // namespace vt
