/*
 * Runs the moving props of the layer once per frame and tests patrols against the heroine and the
 * active projectile. The list of movers itself belongs to ActorLayer, while this class adds the
 * pointer to the active projectile. Projectiles should therefore enter and leave through add() and
 * remove(), which keep the two in step.
 */
#include "game/world/Movers.h"

#include "game/maze/CollisionManager.h"
#include "game/script/StageLogic.h"
#include "game/world/VTGameWorldMediator.h"

namespace vt {

Movers::Movers(ActorLayer& actors, const Projection& projection, const Hand& hand, VTGameWorldMediator& mediator)
    : _actors(actors)
    , _projection(projection)
    , _hand(hand)
    , _mediator(mediator)
{
}

void Movers::add(Prop& prop)
{
    _actors.addMover(prop);
    if (auto* projectile = prop.asProjectile())
        _activeProjectile = projectile;
}

void Movers::remove(Prop& prop)
{
    // A walk ends between two passes, and its last step must still be shown.
    if (_actors.isMover(prop))
        redraw(prop);
    _actors.removeMover(prop);
    if (prop.asProjectile())
        _activeProjectile = nullptr;
}

void Movers::update(double seconds, const CollisionManager& collisions, StageLogic& script)
{
    // A copy, because hits add and remove movers on the way.
    const PropList newestFirst(_actors.movers().rbegin(), _actors.movers().rend());
    for (const auto& mover : newestFirst) {
        Prop& prop = *mover;
        // A hit earlier in this pass may have removed it. The copied list still owns it, so the
        // reference is good.
        if (!_actors.isMover(prop))
            continue;

        // Drawing comes before the step, so the screen shows where the previous pass left the
        // mover. A dropped pickup is neither patrol nor projectile and is only redrawn.
        redraw(prop);
        if (auto* patrol = prop.asPatrol()) {
            patrol->update(seconds);
            // The patrol has just stepped, so both tests use its new anchor.
            testCatch(*patrol, collisions);
            testHit(*patrol, script);
        } else if (auto* projectile = prop.asProjectile()) {
            projectile->update();
        }
    }
}

void Movers::disableBrother(std::string_view linkage, std::string_view action)
{
    for (const auto& mover : _actors.movers()) {
        if (auto* patrol = mover->asPatrol(); patrol && patrol->linkage() == linkage)
            patrol->disableThreat(action);
    }
}

void Movers::redraw(Prop& prop)
{
    prop.project(_projection);
    _actors.restack(prop);
}

// She is caught only strictly inside the radius, with the threat active and a clear line between
// them. At 30 across and 40 down she is 50 away, so a radius of 50 does not catch her.
void Movers::testCatch(const PatrollingProp& patrol, const CollisionManager& collisions)
{
    const Point heroine = collisions.playerPosition();
    if (!patrol.threatDisabled() && (heroine - patrol.anchor()).length() < patrol.radius()
        && collisions.lineBetween(patrol.anchor(), heroine))
        _mediator.handleCaughtByPatrol(patrol.linkage(), _hand.heldPickup());
}

void Movers::testHit(PatrollingProp& patrol, StageLogic& script)
{
    if (!_activeProjectile || (_activeProjectile->anchor() - patrol.anchor()).length() >= patrol.radius())
        return;

    // remove() clears the pointer, so the reference is taken first for the calls that follow.
    ProjectileProp& projectile = *_activeProjectile;
    // The result decides only about the sound. The script is told and the projectile vanishes
    // either way.
    if (patrol.hitWithProjectile(projectile))
        _mediator.playHitSounds(projectile.linkage());
    script.handleProjectileCollision(patrol, projectile);
    remove(projectile);
    projectile.vanish();
}

} // namespace vt
