#pragma once

#include "stages/VenueLogic.h"

namespace vt {

/// The prank war in Rafe's condo: an underwear gun that the hamper reloads, marbles to pour in a brother's way, and the
/// spills and the burning bag with which the brothers hit back.
class CondoLogic : public VenueLogic {
public:
    using VenueLogic::VenueLogic;

    void handleProximity(const std::string& interactionId, const Pickup* pickup,
                         std::optional<Point> playerPosition) override;
    void handleProjectileCollision(PatrollingProp& patrol, ProjectileProp& projectile) override;

protected:
    static constexpr std::string_view UNDERWEAR = "PropUnderwearProjectile";
    static constexpr std::string_view MARBLE_TRAP = "PropMarbleTrap";
    static constexpr std::string_view TRIPWIRE = "PropTripwire";

    /// What falls out of a brother's pockets when that projectile hits him, until the drop is over.
    struct Drop {
        std::string_view projectile;
        bool isOver;
        std::string_view pickup;
    };

    void interact(Prop& prop, const Pickup* held) override;
    void deliverMop(Prop& spill) override;
    virtual void extinguishPooBag(Prop& bag);

    void fireUnderwear();
    void dropMarbles();
    void pickUpMarbles();
    void swapMarbles();

    /// The trap shows where it stands and becomes the one projectile that can hit.
    void setTrap(ProjectileProp& trap);
    void shakeLoose(const PatrollingProp& patrol, const ProjectileProp& projectile, std::initializer_list<Drop> drops);

    bool _shotCorbin = false;
    bool _shotAnselm = false;
    bool _trippedCorbin = false;
    bool _trippedAnselm = false;
    bool _wiredSomeone = false;

private:
    void reloadGun();
};

} // namespace vt
