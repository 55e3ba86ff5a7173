/*
 * Moves the leaderboard cursor to the requested stage, asks the server for its times, and uses the
 * reply only while no newer read has begun.
 */
#include "core/commands/leaderboard/GetLeaderboard.h"

#include "core/Notifications.h"
#include "core/proxies/FacebookProxy.h"
#include "core/proxies/LeaderboardProxy.h"

namespace vt {

namespace {

// Sent in place of a player id when nobody is signed in, so guests can read leaderboards too.
constexpr const char* GUEST_ID = "0";

} // namespace

void GetLeaderboard::execute(const Notification& notification)
{
    const auto [level, stage] = notification.body(Notifications::GET_LEADERBOARD);
    getLeaderboardProxy()->setCursor({level, stage});
    // If read B begins while read A is out, A's number is no longer the latest, and both its
    // answer and its failure are dropped.
    _read = getLeaderboardProxy()->beginRead();

    const std::string id = getFacebookProxy()->getPlayerId().value_or(GUEST_ID);
    send("leaderboard/" + std::to_string(level) + '/' + std::to_string(stage) + '/' + sign(id));
}

void GetLeaderboard::complete(const Json& answer)
{
    if (!getLeaderboardProxy()->isLatestRead(_read))
        return;
    getLeaderboardProxy()->storeAnswer(answer);
    sendNotification(Notifications::GET_LEADERBOARD_COMPLETE);
}

void GetLeaderboard::fail(const Json&)
{
    if (getLeaderboardProxy()->isLatestRead(_read))
        sendNotification(Notifications::GET_LEADERBOARD_FAILED);
}

} // namespace vt
