#pragma once

#include "core/mediators/VTPopoverMediator.h"
#include "core/model/VTLevel.h"
#include "core/proxies/LeaderboardProxy.h"

namespace vt {

/// Connects the leaderboard control to the game server's lists and to the cursor that says which stage is on show.
/// While it has no control it ignores what it hears.
class LeaderboardMediator : public VTPopoverMediator {
public:
    LeaderboardMediator(std::string_view name, Object* view);

    static const LeaderboardProxy::Entries& getGlobalLeaderboard();
    static const LeaderboardProxy::Entries& getFriendsLeaderboard();

    /// These two ask the game server; the answer comes to the control.
    static void getCurrentLeaderboard();
    static void getLeaderboardAt(int level, int stage);

    static void connectToFacebook() { sendNotification(Notifications::FACEBOOK_LOGIN); }

    static const VTLevel& getCurrentLevel();
    static const VTStage& getCurrentStage();
    static void nextStage() { getLeaderboardProxy()->nextStage(); }
    static void lastStage() { getLeaderboardProxy()->lastStage(); }
    static bool isFirstStage() { return !getLeaderboardProxy()->getCursor().previous(); }
    static bool isLastStage() { return !getLeaderboardProxy()->getCursor().next(); }
};

} // namespace vt
