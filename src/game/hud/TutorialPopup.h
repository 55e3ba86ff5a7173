#pragma once

#include "game/hud/HudPanel.h"

namespace vt {

/// Shows the tutorial's current instruction, in the corner that the step asks for.
class TutorialPopup : public HudPanel {
public:
    TutorialPopup();

    /// Takes the step's text and place at once, and fades in.
    void showStep(const TutorialStepModel& step);
    void fadeOut();
    void hide();

    /// Native text would show through a panel in front, so on phones and tablets the popup makes way for one.
    void setCovered(bool isCovered);

    void setAlpha(double alpha) override;
    void setVisible(bool visible) override;

    const TextField& label() const { return *_label; }

protected:
    void buildInterface() override;

private:
    void fadeTo(double alpha);

    std::shared_ptr<TextField> _label;
    bool _isCovered = false;
};

} // namespace vt
