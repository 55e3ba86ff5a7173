#pragma once

#include "core/model/LeaderboardModel.h"
#include "core/proxies/VTProxy.h"

namespace vt {

class Json;

/// The lists that the game server sent last, and the cursor: the stage whose leaderboard is on show, which is apart
/// from the stage chosen for play.
class LeaderboardProxy : public VTProxy {
public:
    static constexpr std::string_view PROXY_NAME = "LeaderboardProxy";

    using Entries = std::vector<VTLeaderboardEntry>;

    LeaderboardProxy();

    StageId getCursor() const { return _model->cursor; }
    void setCursor(StageId cursor) { _model->cursor = cursor; }
    int getCurrentLevel() const { return _model->cursor.level; }
    void setCurrentLevel(int level) { _model->cursor.level = level; }
    int getCurrentStage() const { return _model->cursor.stage; }
    void setCurrentStage(int stage) { _model->cursor.stage = stage; }

    /// One stage forward and one back, across the venues. The cursor stops at both ends.
    void nextStage() { setCursor(getCursor().next().value_or(getCursor())); }
    void lastStage() { setCursor(getCursor().previous().value_or(getCursor())); }

    const Entries& getGlobalLeaderboardData() const { return _model->globalLeaderboard; }
    const Entries& getFriendsLeaderboardData() const { return _model->friendsLeaderboard; }
    void setGlobalLeaderboardData(const Json& rows) { _model->globalLeaderboard = readEntries(rows); }
    void setFriendsLeaderboardData(const Json& rows) { _model->friendsLeaderboard = readEntries(rows); }

    /// Takes both lists from an answer of the game server.
    void storeAnswer(const Json& answer);

    /// Numbers a read that is about to be sent. It supersedes all earlier ones.
    unsigned beginRead() { return ++_model->latestRead; }
    bool isLatestRead(unsigned read) const { return read == _model->latestRead; }

private:
    static Entries readEntries(const Json& rows);

    std::shared_ptr<LeaderboardModel> _model = make<LeaderboardModel>();
};

} // namespace vt
