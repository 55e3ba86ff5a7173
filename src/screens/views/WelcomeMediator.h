#pragma once

#include "core/mediators/VTMediator.h"

namespace vt {

/// The ways from the title screen into the game: as a guest, by signing in, or as a player who is signed in already.
class WelcomeMediator : public VTMediator {
public:
    WelcomeMediator(std::string_view name, Object* view);

    /// Which phone editions there are, as the store panel's mask.
    static unsigned getAppAvailability();

    static void connectToFacebook();
    static void showIntro();
};

} // namespace vt
