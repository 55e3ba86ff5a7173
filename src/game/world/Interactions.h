#pragma once

#include "game/world/Candidate.h"
#include "game/world/Hand.h"

namespace vt {

class CollisionManager;
class StageLogic;

/// Keeps track of what the heroine stands next to, tells the script or the HUD when that changes, and acts on it.
class Interactions {
public:
    Interactions(const ActorLayer& actors, Hand& hand, StageLogic& script, VTGameWorldMediator& mediator);

    void update(const CollisionManager& collisions);

    /// The action key or a tap.
    void act();

    /// The pickup or prop that act() would act on, or none.
    const Prop* candidate() const;

private:
    void announceCandidate(Point playerPosition);
    void sendHelpToken();

    const ActorLayer& _actors;
    Hand& _hand;
    StageLogic& _script;
    VTGameWorldMediator& _mediator;
    std::optional<Candidate> _candidate;
    std::shared_ptr<ContextualHelpToken> _token = std::make_shared<ContextualHelpToken>();
};

} // namespace vt
