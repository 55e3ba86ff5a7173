#pragma once

#include "game/hud/HudPanel.h"

namespace vt {

/// Drops into the middle of the screen while a catch is being punished, and says by whom and what it costs.
class CaughtPopup : public HudPanel {
public:
    CaughtPopup();

    void dropIn(const std::string& brother);
    /// Falls out through the bottom of the screen.
    void dropOut();

    void setY(double y) override;

    /// From the start of dropIn() to the start of dropOut().
    bool isShown() const { return _isShown; }
    const TextField& title() const { return *_title; }

protected:
    void buildInterface() override;

private:
    void moveTo(double y, double seconds, Easing easing);

    std::shared_ptr<TextField> _title;
    std::shared_ptr<TextField> _body;
    bool _isShown = false;
};

} // namespace vt
