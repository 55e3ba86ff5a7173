/*
 * Applies the local state first, then asks the game server for the signed-in player's unlock mask
 * and joins it to the local one. The owner is notified at once when nobody is signed in, otherwise
 * at the end of complete().
 */
#include "core/commands/state/GetState.h"

#include "core/Notifications.h"
#include "core/proxies/FacebookProxy.h"
#include "core/proxies/StagesProxy.h"
#include "core/utils/LooseJson.h"
#include "kelp/Log.h"

namespace vt {

void GetState::execute(const Notification&)
{
    sendNotification(Notifications::GET_STATE_LOCAL);

    const auto playerId = getFacebookProxy()->getPlayerId();
    Log::info(playerId ? "GetState. IsFacebookConnected? true" : "GetState. IsFacebookConnected? false", this);
    if (playerId) {
        send("unlocked/" + sign(*playerId));
    } else {
        Log::info("Facebook is not connected", this);
        notifyOwner(true);
    }
}

void GetState::complete(const Json& answer)
{
    const auto onServer = static_cast<unsigned>(countOf(answer["Level"]));
    const unsigned here = getStagesProxy()->getLevelState();
    if (onServer != here) {
        getStagesProxy()->unlockStages(onServer);
        // Server 0b0011 and here 0b0111 join to 0b0111, which differs from the server's mask, so
        // the save also posts. The value of here dates from before the join.
        const bool serverLacksAStage = (onServer | here) != onServer;
        sendNotification(Notifications::SAVE_LEVEL_STATE, serverLacksAStage);
    }
    notifyOwner(true);
}

} // namespace vt
