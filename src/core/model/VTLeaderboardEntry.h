#pragma once

#include <string>

namespace vt {

/// One row of a leaderboard.
struct VTLeaderboardEntry {
    int rank = 0;
    std::string name;
    /// Whole seconds.
    int score = 0;
    std::string facebookId;
    bool isMe = false;
};

} // namespace vt
