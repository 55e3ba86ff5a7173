#pragma once

#include "stages/bar/RequestNightLogic.h"

#include <array>

namespace vt {

/// The Nightjar's second stage: four patrons cheer, dance or sit as three records tell them. The slow one is the DJ's
/// last, and opens the bathroom.
class NightjarBar2 : public RequestNightLogic {
public:
    NightjarBar2(const PickupList& pickups, const PropList& props);

private:
    /// The directions of "patron1" to "patron4" in one scene.
    using Crowd = std::array<Direction, 4>;

    void interact(Prop& prop, const Pickup* held) override;
    void moveSleazeAway(AnimatedProp& sleaze) override;

    void answerDj(const Pickup* held);
    void makePatronsDance();
    void makePatronsCheer();
    void makePatronsSit();

    Crowd directCrowd(const Timeline& scene);
    static void leaveDanceFloor(Crowd& crowd);
    /// From their cheering places, each from the moment that his directions have reached.
    void finishSeating(Crowd& crowd, const Timeline& scene);
};

} // namespace vt
