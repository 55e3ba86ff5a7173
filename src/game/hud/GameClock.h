#pragma once

#include "game/hud/HudPanel.h"

namespace vt {

/// Shows the stage's time at the top of the screen.
class GameClock : public HudPanel {
public:
    GameClock();

    /// 725 shows as "12:05".
    void setSeconds(int seconds);

    void setVisible(bool visible) override;

    const TextField& label() const { return *_label; }

protected:
    void buildInterface() override;

private:
    std::shared_ptr<TextField> _label;
    /// The seconds that the label shows, as it was made or last set.
    int _seconds = 0;
};

} // namespace vt
