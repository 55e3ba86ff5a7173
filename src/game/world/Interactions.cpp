/*
 * Turns the heroine's position into a current candidate once per frame and passes changes on to
 * the script or the HUD. act() uses the candidate stored by the last update(), so update() has to
 * run before it in a frame. The hand is asked for what she holds at the moment of each call.
 */
#include "game/world/Interactions.h"

#include "game/maze/CollisionManager.h"
#include "game/script/StageLogic.h"
#include "game/world/VTGameWorldMediator.h"
#include "platform/base/Strings.h"

namespace vt {

// act() passes the held index straight to the script, so both must mean the same by an empty hand.
static_assert(Hand::EMPTY == StageLogic::NO_PICKUP);

Interactions::Interactions(const ActorLayer& actors, Hand& hand, StageLogic& script, VTGameWorldMediator& mediator)
    : _actors(actors)
    , _hand(hand)
    , _script(script)
    , _mediator(mediator)
{
}

void Interactions::update(const CollisionManager& collisions)
{
    const Point position = collisions.playerPosition();
    const auto nearest = findCandidate(position, _actors.pickups(), _actors.props(), collisions.wallsMap());
    // The new candidate is stored before it is announced, because the announcement reads it.
    // Standing still beside the same thing announces nothing.
    if (std::exchange(_candidate, nearest) != nearest)
        announceCandidate(position);
}

void Interactions::act()
{
    if (!_candidate)
        return;
    if (_candidate->isPickup) {
        // The hand goes first, so that the script already finds the pickup held.
        _hand.pickUp(_candidate->index);
        _script.handlePickup(_candidate->index);
    } else {
        _script.handleInteraction(_candidate->index, _hand.heldIndex());
    }
}

const Prop* Interactions::candidate() const
{
    if (!_candidate)
        return nullptr;
    return _candidate->isPickup ? _actors.pickups().at(_candidate->index).get()
                                : _actors.props().at(_candidate->index).get();
}

// A pickup, or nothing at all, concerns only the HUD. A prop without a display name, or with a
// single purpose, goes to the script with no position. Otherwise the script hears of it, with her
// position, only if the held pickup's display name is among the prop's general uses. With an empty
// hand, a named prop of several purposes therefore gives a help token.
void Interactions::announceCandidate(Point playerPosition)
{
    if (!_candidate || _candidate->isPickup)
        return sendHelpToken();

    const Prop& prop = *candidate();
    const Pickup* held = _hand.heldPickup();
    if (prop.displayName().empty() || prop.singlePurpose())
        _script.handleProximity(prop.interactionId(), held, std::nullopt);
    else if (held && !prop.generalUses().empty()
             && contains(prop.generalUses(), _mediator.gameData().pickupKind(held->linkage()).displayName))
        _script.handleProximity(prop.interactionId(), held, playerPosition);
    else
        sendHelpToken();
}

// One token object is filled again for each message, so all its fields must be set each time or
// old values would remain. An empty linkage stands for none.
void Interactions::sendHelpToken()
{
    const auto linkageOf = [](const Prop* item) { return item ? item->linkage() : std::string(); };
    _token->heldLinkage = linkageOf(_hand.heldPickup());
    _token->interactionLinkage = linkageOf(candidate());
    _token->interactionIsPickup = _candidate && _candidate->isPickup;
    _mediator.sendHelpToken(_token);
}

} // namespace vt
