#pragma once

#include "core/mediators/VTMediator.h"
#include "core/model/VTHelpPage.h"

namespace vt {

/// Gives the level info screen the selected venue, and leads from it into the game.
class GameInfoMediator : public VTMediator {
public:
    using VTMediator::VTMediator;

    static const std::string& getLevelName();
    /// The name of a picture.
    static const std::string& getLevelStyle();
    static const VTHelpPage& getLevelHelp();

    static void playGame();
};

} // namespace vt
