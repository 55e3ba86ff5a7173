#pragma once

#include "stages/bar/RequestNightLogic.h"

namespace vt {

/// The Nightjar's first stage: two records move the patrons between their chairs and the dance floor, a beer moves the
/// sleaze, and the coat check has her coat.
class NightjarBar1 : public RequestNightLogic {
public:
    using RequestNightLogic::RequestNightLogic;

private:
    void interact(Prop& prop, const Pickup* held) override;
    void moveSleazeAway(AnimatedProp& sleaze) override;

    void answerDj(const Pickup* held);
    void makePatronsDance();
    void makePatronsSit();

    /// In level order.
    std::vector<Prop*> patrons() const;
};

} // namespace vt
