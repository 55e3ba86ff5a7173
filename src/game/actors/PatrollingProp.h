#pragma once

#include "game/actors/AnimatedProp.h"
#include "platform/tween/TweenScope.h"

namespace vt {

class ProjectileProp;

/// A brother. He walks his route from the moment he is built, and is a threat unless distracted or knocked over.
class PatrollingProp : public AnimatedProp {
public:
    using AnimatedProp::AnimatedProp;

    void release() override;

    /// While he is harmless, the action is the one to which he will return.
    void play(std::string_view action) override;

    void stop() override;
    void resume() override;
    PatrollingProp* asPatrol() override { return this; }

    /// Within this many level units he catches the heroine, and a projectile hits him.
    int radius() const { return data().radius; }

    /// Counts down the time for which he is harmless.
    void update(double seconds);

    bool threatDisabled() const { return _disableTime > 0; }
    /// The seconds of play for which he stays harmless.
    double disableTime() const { return _disableTime; }

    /// Distracts him.
    void disableThreat(std::string_view action);

    /// Knocks him over; false when he is falling already.
    bool hitWithProjectile(ProjectileProp& projectile);

    /// Stops his route for good.
    void endPatrol() { _route.kill(); }

protected:
    void buildInterface() override;

private:
    void buildRoute();
    void turnToward(Point leg);
    void disableFor(double seconds, std::string_view action);
    void reenableThreat();

    double _disableTime = 0;
    std::string _actionToResume;
    bool _isStopped = false;
    TweenScope _tweens;
    AnimationHandle _route;
    AnimationHandle _knockBack;
};

} // namespace vt
