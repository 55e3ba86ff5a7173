/*
 * Moves a brother along a closed, repeating route and interrupts it while he is harmless.
 * Distractions and hits both go through disableFor(), which pauses the route and remembers the
 * action to return to; update() counts the time down and sets him walking again. Stopping the game
 * is a separate state that also holds the knock-back, so resume() restarts the route only if he is
 * a threat.
 */
#include "game/actors/PatrollingProp.h"

#include "game/GameConstants.h"
#include "game/actors/ProjectileProp.h"

#include <algorithm>
#include <cmath>

namespace vt {

namespace {

/// Level units a second, counted along both axes.
constexpr double PATROL_SPEED = 200;
constexpr int ROUTE_REPEATS = 9000;

constexpr std::string_view FALL_ACTION = "fall_front";
constexpr double STUN_SECONDS = 2.35;
constexpr double KNOCK_BACK_SECONDS = 0.7;
constexpr double KNOCK_BACK_BY_SPEED = 1.5;
constexpr double STUMBLE_BY_STEP = 2.2;
constexpr double LONGEST_STUMBLE = 18;

double stumble(double step)
{
    return std::clamp(step * STUMBLE_BY_STEP, -LONGEST_STUMBLE, LONGEST_STUMBLE);
}

} // namespace

void PatrollingProp::buildInterface()
{
    AnimatedProp::buildInterface();
    play("walk_side");
    buildRoute();
}

void PatrollingProp::release()
{
    _tweens.release();
    AnimatedProp::release();
}

void PatrollingProp::buildRoute()
{
    std::vector<Point> legs = data().route;
    Point wayBack;
    for (const Point leg : legs)
        wayBack = wayBack - leg;
    // The last leg undoes the sum of the others, so that each repeat starts where the first did.
    // Legs (200, 0) and (0, 100) add (-200, -100), which takes 300 / 200 = 1.5 seconds.
    legs.push_back(wayBack);

    Timeline route = _tweens.timeline().repeat(ROUTE_REPEATS);
    for (const Point leg : legs) {
        route.appendCall([this, leg] { turnToward(leg); });
        route.append(*this, (std::abs(leg.x) + std::abs(leg.y)) / PATROL_SPEED)
            .by(ANCHOR_X, leg.x)
            .by(ANCHOR_Y, leg.y)
            .ease(Ease::linear);
    }
    _route = route;
}

void PatrollingProp::turnToward(Point leg)
{
    if (leg.y != 0 && std::abs(leg.y) >= std::abs(leg.x))
        play(leg.y > 0 ? "walk_front" : "walk_back");
    else if (leg.x != 0)
        play("walk_side");

    // A negative product means that he faces away from his direction. A purely vertical leg gives
    // 0 and keeps his facing.
    if (leg.x * scaleX() < 0)
        flip();
}

void PatrollingProp::play(std::string_view action)
{
    if (threatDisabled())
        _actionToResume = action;
    else
        AnimatedProp::play(action);
}

void PatrollingProp::stop()
{
    AnimatedProp::stop();
    _isStopped = true;
    _route.pause();
    _knockBack.pause();
}

void PatrollingProp::resume()
{
    AnimatedProp::resume();
    _isStopped = false;
    _knockBack.resume();
    if (!threatDisabled())
        _route.resume();
}

void PatrollingProp::update(double seconds)
{
    // The frame that stopped the game still runs to its end, and must not set him walking.
    if (!threatDisabled() || _isStopped)
        return;
    _disableTime = std::max(0.0, _disableTime - seconds);
    if (!threatDisabled())
        reenableThreat();
}

void PatrollingProp::disableThreat(std::string_view action)
{
    disableFor(GameConstants::DISABLE_TIME, action);
}

bool PatrollingProp::hitWithProjectile(ProjectileProp& projectile)
{
    // A brother who is still falling ignores the projectile and leaves its trigger in place.
    if (currentAction() == FALL_ACTION)
        return false;

    projectile.removeTrigger();
    disableFor(STUN_SECONDS, FALL_ACTION);
    // This goes to the figure directly, because play() would only store the action now that he is
    // harmless.
    character().play("dizzied_front", Character::Interrupt::AfterCurrentLoop);

    const bool isTrap = projectile.speed() == Point{};
    const Point push =
        isTrap ? Point{stumble(lastStep().x), stumble(lastStep().y)} : projectile.speed() * KNOCK_BACK_BY_SPEED;
    _knockBack = _tweens.tween(*this, KNOCK_BACK_SECONDS).by(ANCHOR_X, push.x).by(ANCHOR_Y, push.y);
    // The fall and the new tween have just been set going, so a stopped game must hold them again.
    if (_isStopped)
        stop();
    return true;
}

void PatrollingProp::disableFor(double seconds, std::string_view action)
{
    // Saved only on the first of overlapping interruptions, and before the time is set, or he
    // would return to the distracted or falling action instead of his walk. A new time replaces
    // what was left of the old one.
    if (!threatDisabled())
        _actionToResume = currentAction();
    _disableTime = seconds;
    character().play(action);
    _route.pause();
}

void PatrollingProp::reenableThreat()
{
    play(_actionToResume);
    _route.resume();
}

} // namespace vt
