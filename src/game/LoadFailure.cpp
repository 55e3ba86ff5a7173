/*
 * Turns a DataError from a load step into a log entry and a GAME_FAILED notification, and tells
 * the caller by the result whether to go on.
 */
#include "game/LoadFailure.h"

#include "core/Notifications.h"
#include "kelp/Log.h"
#include "platform/base/DataError.h"
#include "platform/mvc/Facade.h"

namespace vt {

void reportLoadFailure(const std::string& reason)
{
    Log::error("Could not load the stage: " + reason, "VTGame");
    Facade::instance().sendNotification(Notifications::GAME_FAILED, "Game");
}

bool runLoadStep(const std::function<void()>& step)
{
    // Exceptions of other types pass through to the caller.
    try {
        step();
        return true;
    } catch (const DataError& error) {
        reportLoadFailure(error.what());
        return false;
    }
}

} // namespace vt
