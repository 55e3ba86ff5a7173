#pragma once

#include "core/model/StageId.h"
#include "core/model/VTLeaderboardEntry.h"
#include "kelp/mvc/model/Model.h"

#include <vector>

namespace vt {

/// The lists of the last answer, and the stage whose leaderboard is on show.
class LeaderboardModel : public Model {
public:
    std::vector<VTLeaderboardEntry> globalLeaderboard;
    std::vector<VTLeaderboardEntry> friendsLeaderboard;
    StageId cursor;
    unsigned latestRead = 0;
};

} // namespace vt
