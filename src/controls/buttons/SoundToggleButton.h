#pragma once

#include "controls/buttons/TwoFacedButton.h"
#include "core/assets/Game.h"

namespace vt {

/// The mute switch. A click flips it before the click is reported.
class SoundToggleButton : public TwoFacedButton {
public:
    SoundToggleButton()
        : TwoFacedButton(Game::SOUND_ON, Game::SOUND_OFF)
    {
        setToggle(true);
    }

    bool muted() const { return selected(); }

    /// Sends no event.
    void mute(bool muted) { setSelected(muted); }
};

} // namespace vt
