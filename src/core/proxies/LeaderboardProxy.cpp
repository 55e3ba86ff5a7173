/*
 * Turns the server's rows into entries and marks the player's own by comparing ids with the one
 * from FacebookProxy. The mark is set while reading, so a later sign-in does not change lists
 * already stored.
 */
#include "core/proxies/LeaderboardProxy.h"

#include "core/proxies/FacebookProxy.h"
#include "core/utils/LooseJson.h"
#include "platform/data/Json.h"

namespace vt {

LeaderboardProxy::LeaderboardProxy()
    : VTProxy(PROXY_NAME)
{
}

void LeaderboardProxy::storeAnswer(const Json& answer)
{
    setGlobalLeaderboardData(answer["GlobalLeaderboard"]);
    setFriendsLeaderboardData(answer["FriendsLeaderboard"]);
}

LeaderboardProxy::Entries LeaderboardProxy::readEntries(const Json& rows)
{
    // None for a guest. An empty optional equals no string, so not even a row without an id is
    // marked.
    const auto playerId = getFacebookProxy()->getPlayerId();
    Entries entries;
    for (const Json& row : rows.items()) {
        const std::string id = textOf(row["FacebookID"]);
        entries.push_back({countOf(row["Rank"]), textOf(row["Name"]), countOf(row["Score"]), id, id == playerId});
    }
    return entries;
}

} // namespace vt
