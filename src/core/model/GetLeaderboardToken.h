#pragma once

namespace vt {

/// Which stage's leaderboard to read. Both count from 0.
struct GetLeaderboardToken {
    int level = 0;
    int stage = 0;
};

} // namespace vt
