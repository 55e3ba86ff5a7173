/*
 * Turns the heroine's movement into speed, animation and facing. The direction is remembered in a
 * flag and shown only when setDepthScale() next sets the scale, since that call overwrites the
 * scale's sign.
 */
#include "game/actors/GamePlayer.h"

#include "game/GameConstants.h"
#include "game/assets/GameAssets.h"
#include "platform/base/Strings.h"

#include <algorithm>
#include <cmath>

namespace vt {

namespace {

constexpr double LONGEST_STEP = 1.0 / 30;

/// Just above the ratio of her two speeds, so that a full diagonal shows her from the side.
constexpr double SIDE_VIEW_BIAS = 1.16;

// Gives "idle_side" for "walk_side". An action that names no facing gives an empty string, which
// play() does not take as a change of action.
std::string idleAfter(std::string_view action)
{
    for (const std::string_view facing : {"side", "front", "back"}) {
        if (contains(action, facing))
            return "idle_" + std::string(facing);
    }
    return {};
}

} // namespace

GamePlayer::GamePlayer(AnimationOffsets offsets)
    : Character(GameAssets::HEROINE_SHEET, std::move(offsets))
{
}

void GamePlayer::initialize()
{
    Character::initialize();
    play("idle_front");
}

Point GamePlayer::controlVectorToPlayerSpeed(Point vector, double seconds)
{
    return Point{vector.x * GameConstants::PLAYER_SPEED_X, vector.y * GameConstants::PLAYER_SPEED_Y}
           * std::min(seconds, LONGEST_STEP);
}

void GamePlayer::handleMovementVector(Point displacement)
{
    // Walking must not cut the shot short; the idle queued by playOnce() ends it.
    if (vt::contains(currentAction(), "shoot"))
        return;

    if (displacement.x != 0)
        _facesLeft = displacement.x < 0;
    // A move of (5, 5.5) shows her side, as 5 * 1.16 = 5.8, but (5, 6) shows her front.
    if (displacement.x != 0 && std::abs(displacement.x) * SIDE_VIEW_BIAS >= std::abs(displacement.y))
        play("walk_side");
    else if (displacement.y != 0)
        play(displacement.y < 0 ? "walk_back" : "walk_front");
    else if (currentAction().starts_with("walk_"))
        play(idleAfter(currentAction()));
}

void GamePlayer::playOnce(std::string_view action)
{
    play(action);
    play(idleAfter(action), Interrupt::AfterCurrentLoop);
}

void GamePlayer::setDepthScale(double scale)
{
    setScaleX(_facesLeft ? -scale : scale);
    setScaleY(scale);
}

} // namespace vt
