/*
 * Turns the item she holds into shots, traps and reloads, and records what they hit. Underwear,
 * marbles and wires are projectile props handed to the mediator as movers. Their hits arrive in
 * `handleProjectileCollision`, which here only sets flags. Derived stages pass those flags to
 * `shakeLoose` before they call the base, so that a pickup falls on the first hit and not on later
 * ones.
 */
#include "stages/condo/CondoLogic.h"

#include "game/GameConstants.h"
#include "game/assets/GameSFX.h"

#include <cmath>

namespace vt {

namespace {

constexpr std::string_view LOADED_GUN = "PickupLoadedUnderwearGun";
constexpr std::string_view EMPTY_GUN = "PickupEmptyUnderwearGun";
constexpr std::string_view MARBLES = "PickupMarbles";
constexpr std::string_view FIRING_AREA = "attack_area";

// Marbles that she has picked up are moved here, so that the trap does not linger where it was
// poured.
constexpr Point POCKETED_MARBLES_PLACE{Prop::PARKING_X, Prop::PARKING_X};

struct Aim {
    Point direction;
    std::string_view pose;
};

/// Along the axis on which she last moved most; in depth after a diagonal.
Aim aimAfter(Point lastMove)
{
    // A last move of (3, -2) aims right, at (1, 0). A tie such as (2, -2) falls through to depth
    // and aims at (0, -1), and so does (0, 0).
    if (std::abs(lastMove.x) > std::abs(lastMove.y))
        return {{lastMove.x > 0 ? 1.0 : -1.0, 0}, "shoot_side"};
    return lastMove.y > 0 ? Aim{{0, 1}, "shoot_front"} : Aim{{0, -1}, "shoot_back"};
}

} // namespace

void CondoLogic::interact(Prop& prop, const Pickup* held)
{
    if (prop.linkage() == "HazardSpill") {
        answerSpill(prop, held);
    } else if (prop.linkage() == "PropEmpty" && prop.interactionId() == FIRING_AREA) {
        answer(held).to(LOADED_GUN, [this] { fireUnderwear(); }).to(MARBLES, [this] { dropMarbles(); });
    } else if (prop.linkage() == "PropHamper") {
        answer(held)
            .to(EMPTY_GUN, [this] { reloadGun(); })
            .to(LOADED_GUN, "loaded_already")
            .toOtherItems("hamper_bad_pickup")
            .toEmptyHand("hamper_no_pickup");
    } else if (prop.linkage() == "PropPooBag") {
        answer(held)
            .to("PickupExtinguisher", [&] { extinguishPooBag(prop); })
            .toOtherItems("poo_bag_bad_pickup")
            .toEmptyHand("poo_bag_no_pickup");
    } else if (prop.linkage() == MARBLE_TRAP) {
        if (held)
            swapMarbles();
        else
            pickUpMarbles();
    }
}

void CondoLogic::handleProximity(const std::string& interactionId, const Pickup* pickup,
                                 std::optional<Point> /*playerPosition*/)
{
    if (interactionId == FIRING_AREA) {
        answer(pickup).to(LOADED_GUN, "use_underwear_gun").to(MARBLES, "use_marbles").otherwise([this] {
            _mediator->clearHelp();
        });
    } else if (interactionId == "marble_trap") {
        _mediator->showResponse("pick_up_marbles", pickup);
    }
}

void CondoLogic::handleProjectileCollision(PatrollingProp& patrol, ProjectileProp& projectile)
{
    // Two fallbacks apply: a patrol other than Corbin counts as Anselm, and a projectile that is
    // neither underwear nor tripwire counts as marbles.
    const bool isCorbin = patrol.linkage() == "CorbinSpritesheet";
    if (projectile.linkage() == UNDERWEAR)
        (isCorbin ? _shotCorbin : _shotAnselm) = true;
    else if (projectile.linkage() == TRIPWIRE)
        _wiredSomeone = true;
    else
        (isCorbin ? _trippedCorbin : _trippedAnselm) = true;
}

void CondoLogic::deliverMop(Prop& spill)
{
    clearAway(spill);
    // The blockage is optional: without one, the spill is just cleared away.
    if (Prop* blockage = getPropByInteractionId("spill_blockage")) {
        blockage->unblock();
        refreshBounds();
    }
}

void CondoLogic::extinguishPooBag(Prop& bag)
{
    clearAway(bag);
}

void CondoLogic::fireUnderwear()
{
    // One prop serves for each shot, so it has to be brought to her position before it is
    // launched.
    auto& shot = propWithLinkage<ProjectileProp>(UNDERWEAR);
    shot.moveAnchor(_mediator->playerPosition());
    _mediator->addMover(shot);
    // The gun is set aside here, not destroyed like items that are used up; `reloadGun` has her
    // receive it again.
    _mediator->setAsideHeldPickup(GameSFX::CANNON_SOUND);
    _mediator->receiveItem(EMPTY_GUN);

    const Aim aim = aimAfter(_mediator->playerVec());
    _mediator->playPlayerAnimation(aim.pose);
    // The aim is one unit long along a single axis, so shots have the same speed in all four
    // directions.
    shot.launch(aim.direction * GameConstants::PROJECTILE_SPEED);
    _mediator->clearHelp();
}

void CondoLogic::reloadGun()
{
    _mediator->setAsideHeldPickup();
    _mediator->receiveItem(LOADED_GUN);
    _mediator->showResponse("loaded_gun");
}

void CondoLogic::dropMarbles()
{
    auto& trap = propWithLinkage<ProjectileProp>(MARBLE_TRAP);
    trap.moveAnchor(_mediator->playerPosition());
    _mediator->setAsideHeldPickup(GameSFX::DROP_SOUND);
    setTrap(trap);
    _mediator->clearHelp();
}

void CondoLogic::pickUpMarbles()
{
    _mediator->receiveItem(MARBLES);
    auto& trap = propWithLinkage<ProjectileProp>(MARBLE_TRAP);
    // Undoes `dropMarbles`: the same trap prop vanishes and is moved away, ready to be poured
    // again.
    trap.vanish();
    trap.moveAnchor(POCKETED_MARBLES_PLACE);
}

void CondoLogic::swapMarbles()
{
    // What she holds is dropped first, so that the marbles come to an empty hand.
    _mediator->dropCurrentPickup();
    pickUpMarbles();
}

void CondoLogic::setTrap(ProjectileProp& trap)
{
    _mediator->addMover(trap);
    // A launch with zero velocity: the trap is a mover like a shot, but stays where it stands.
    trap.launch({});
}

void CondoLogic::shakeLoose(const PatrollingProp& patrol, const ProjectileProp& projectile,
                            std::initializer_list<Drop> drops)
{
    // `isOver` is a copy of the flag, taken when the caller built the list. On the first underwear
    // hit it is false and the pickup falls; the base then sets the flag, and the next list carries
    // true.
    for (const Drop& drop : drops) {
        if (projectile.linkage() == drop.projectile && !drop.isOver)
            _mediator->dropPickupFromPatrol(patrol, drop.pickup);
    }
}

} // namespace vt
