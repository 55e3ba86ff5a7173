#pragma once

#include "game/world/Hand.h"

namespace vt {

class CollisionManager;
class ProjectileProp;
class StageLogic;

/// The frame's pass over everything that moves but the heroine: it redraws and restacks each mover, lets the brothers
/// catch her, and lets the projectile hit them.
class Movers {
public:
    Movers(ActorLayer& actors, const Projection& projection, const Hand& hand, VTGameWorldMediator& mediator);

    /// A projectile replaces the active one.
    void add(Prop& prop);
    /// Removing any projectile leaves none active.
    void remove(Prop& prop);

    void update(double seconds, const CollisionManager& collisions, StageLogic& script);

    /// Distracts every patrol of that linkage.
    void disableBrother(std::string_view linkage, std::string_view action);

    /// The one projectile that can hit, or none.
    const ProjectileProp* activeProjectile() const { return _activeProjectile; }

private:
    void redraw(Prop& prop);
    void testCatch(const PatrollingProp& patrol, const CollisionManager& collisions);
    void testHit(PatrollingProp& patrol, StageLogic& script);

    ActorLayer& _actors;
    const Projection& _projection;
    const Hand& _hand;
    VTGameWorldMediator& _mediator;
    ProjectileProp* _activeProjectile = nullptr;
};

} // namespace vt
