/*
 * Posts the time under the selected stage, then stores the reply only if the leaderboard still
 * shows that stage.
 */
#include "core/commands/leaderboard/SaveScore.h"

#include "core/Notifications.h"
#include "core/proxies/FacebookProxy.h"
#include "core/proxies/LeaderboardProxy.h"
#include "core/proxies/StagesProxy.h"

namespace vt {

void SaveScore::execute(const Notification& notification)
{
    // Runs before the check for a player, so it takes effect for guests as well.
    getStagesProxy()->setLeaderboardCurrentLevel();
    const auto& player = getFacebookProxy()->getOwner();
    if (!player)
        return;

    // Kept in a member because the selection can change before the answer arrives.
    _stage = getStagesProxy()->getSelection();
    const Json record = Json::object({
        {"FacebookID", player->id},
        {"Level", _stage.level},
        {"Stage", _stage.stage},
        {"Score", notification.body(Notifications::SAVE_SCORE)},
        {"Name", player->name},
    });
    send("score", Method::Post, record.serialize());
}

void SaveScore::complete(const Json& answer)
{
    // The player may have leafed on to another stage's leaderboard meanwhile.
    if (getLeaderboardProxy()->getCursor() == _stage)
        getLeaderboardProxy()->storeAnswer(answer);
    // Sent even when the answer was not stored, as the score itself has been saved.
    sendNotification(Notifications::SAVE_SCORE_COMPLETE, answer);
}

} // namespace vt
