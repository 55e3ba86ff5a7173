#pragma once

#include "controls/buttons/GreenButton.h"
#include "core/ui/VTUI.h"

namespace vt {

/// The card of the VTStage that is its data: a round picture with the stage's number above a Play button, or a padlock.
/// Clicks on both bubble out of it.
class LevelButton : public VTUI {
public:
    void lock();
    void unlock(std::string_view imageName);

protected:
    void buildInterface() override;
    void updateProperties() override;

private:
    std::shared_ptr<GreenButton> _startButton;
    std::shared_ptr<SimpleButton> _levelButton;
};

} // namespace vt
