#pragma once

#include "stages/bar/NightjarLogic.h"

namespace vt {

/// The Nightjar's third stage, karaoke night: the slip calls Anselm off his beat and up to the microphone, and the
/// sleaze gives ground one beer at a time.
class NightjarBar3 : public NightjarLogic {
public:
    using NightjarLogic::NightjarLogic;

private:
    void interact(Prop& prop, const Pickup* held) override;
    void moveSleazeAway(AnimatedProp& sleaze) override;

    void startKaraoke();
    void acceptRecord(std::string_view record);
    void callAnselmUp(PatrollingProp& anselm);
    void makePatronsCheer();

    bool _beeredOnce = false;
};

} // namespace vt
