#pragma once

#include "core/mediators/VTMediator.h"
#include "core/model/VTLevel.h"

namespace vt {

/// Gives level select the venues, and decides where a chosen stage leads.
class SelectLevelMediator : public VTMediator {
public:
    using VTMediator::VTMediator;

    static const std::vector<VTLevel>& getLevels();
    static int getSelectedLevel();

    /// Makes the stage the selection and asks for the next screen. True when that is the game, and false when the
    /// venue has to be introduced first.
    bool selectStage(const VTLevel& level, int stage);

    static void showSound();
    static void showLeaderboard();
    static void setLeaderboardLevel(int index);
};

} // namespace vt
