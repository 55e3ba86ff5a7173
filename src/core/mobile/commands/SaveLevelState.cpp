/*
 * Writes the file before anything is sent, so the progress is kept on the device whatever the
 * server answers. The file holds flags by venue, the server record a single mask.
 */
#include "core/mobile/commands/SaveLevelState.h"

#include "core/Notifications.h"
#include "core/mobile/commands/StateFile.h"
#include "core/proxies/FacebookProxy.h"
#include "core/proxies/StagesProxy.h"
#include "core/utils/LooseJson.h"
#include "kelp/Log.h"

namespace vt {

namespace {

// Has to keep the shape that GetLocalState parses: an array of booleans for each venue, such as
// [true, false, false].
Json unlockedFlags(const std::vector<VTLevel>& levels)
{
    Json::Array venues;
    for (const VTLevel& level : levels) {
        Json::Array flags;
        for (const VTStage& stage : level.stages)
            flags.emplace_back(stage.unlocked);
        venues.push_back(Json::array(std::move(flags)));
    }
    return Json::array(std::move(venues));
}

} // namespace

void SaveLevelState::execute(const Notification& notification)
{
    const StagesProxy& stages = *getStagesProxy();
    StateFile::levels().write(unlockedFlags(stages.getLevels()));

    const auto playerId = getFacebookProxy()->getPlayerId();
    // With false the file has still been written; GetState sends that when the server already has
    // every stage unlocked here.
    if (playerId && notification.body(Notifications::SAVE_LEVEL_STATE)) {
        const Json record = Json::object({{"FacebookID", *playerId}, {"Level", stages.getLevelState()}});
        send("unlock", Method::Post, record.serialize());
    }
}

void SaveLevelState::complete(const Json& answer)
{
    Log::info("Level state saved: " + textOf(answer["Level"]), this);
}

} // namespace vt
