#pragma once

#include "stages/VenueLogic.h"

#include <map>

namespace vt {

/// The courthouse: officers, lawyers and reporters stand on a grid in the aisles, and she can nudge each of them one
/// step away from her, once. The judge's gavel sends them all back to their places, after which he rests a while. The
/// stenographer takes the ink ribbon, and the guards step aside for it.
class CourtroomLogic : public VenueLogic {
public:
    using VenueLogic::VenueLogic;

    void handleProximity(const std::string& interactionId, const Pickup* pickup,
                         std::optional<Point> playerPosition) override;

protected:
    static constexpr std::string_view LAWYER = "LawyerSpritesheet";
    /// How long after a hand-over its response comes, so that the help tab has cleared.
    static constexpr double HAND_OVER_RESPONSE_DELAY = 0.5;

    void interact(Prop& prop, const Pickup* held) override;

    virtual void moveGuards();
    /// The later stages move only "guard1", who stops blocking the aisle as he sets off.
    void moveGuardAside(std::string_view walk, Point leg);

    /// Away from her, along the axis on which she is further off.
    void triggerBystanderMovement(AnimatedProp& bystander);
    /// A resetting step undoes a nudge the other way: it uses the opposite amount and nothing refuses it.
    void moveBystanderUp(AnimatedProp& bystander, bool resetting = false);
    void moveBystanderDown(AnimatedProp& bystander, bool resetting = false);
    void moveBystanderLeft(AnimatedProp& bystander, bool resetting = false);
    void moveBystanderRight(AnimatedProp& bystander, bool resetting = false);
    /// The offset is in level units; the grid point changes by one step whatever its length.
    void moveBystander(AnimatedProp& bystander, double x, double y, std::string_view dir, bool resetting = false);
    /// Only the bystanders' own grid points count, taken as soon as a walk to one begins.
    bool gridPointIsClear(int x, int y) const;

    void resetAllPositions();
    void reenableJudge() { _disableJudge = false; }

    /// The judge first needs his gavel back.
    bool _missingGavel = false;
    /// He rests after each reset.
    bool _disableJudge = false;

private:
    using Step = void (CourtroomLogic::*)(AnimatedProp&, bool);

    void answerJudge(const Pickup* held);
    void answerStenographer(Prop& stenographer, const Pickup* held);
    /// The step that takes the bystander back towards its starting point, or none when it stands there.
    static Step stepHome(const AnimatedProp& bystander);

    /// The latest walk of each bystander.
    std::map<const Prop*, AnimationHandle> _walks;
};

} // namespace vt
