#pragma once

#include "hosts/common/Screens.h"
#include "platform/data/Json.h"
#include "platform/host/IHost.h"

namespace vt {

/// How the desktop game is to run, as the VOSTRAND_ variables of the environment say.
struct DesktopOptions {
    Edition edition = Edition::WebPage;
    ScreenSize screen;
    std::string locale;
    /// The name under which the player signs in to the stand-in for the social network.
    std::string playerName;
    std::string contentFolder;
    std::string storageFolder;
    std::string linkFolder;
    Json settings;

    /// Throws std::runtime_error, saying what to mend, for a value or a settings file that makes no sense.
    static DesktopOptions fromEnvironment();
};

} // namespace vt
