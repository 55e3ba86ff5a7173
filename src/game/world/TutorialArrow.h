#pragma once

#include "game/VTGameUI.h"
#include "game/hud/TutorialStepModel.h"
#include "platform/tween/TweenScope.h"

namespace vt {

/// The arrow that swings beside whatever a step of the tutorial is about. It hangs on its target, and so moves, shrinks
/// and hides with it.
class TutorialArrow : public VTGameUI {
public:
    void pointAt(VTGameUI& target, const TutorialStepModel& step);

    /// Takes it off its target; it can be used again.
    void release() override;

protected:
    void buildInterface() override;

private:
    TweenScope _tweens;
};

} // namespace vt
