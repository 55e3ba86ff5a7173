/*
 * Loads the sprite sheets as part of the start-up on phones and in the background elsewhere.
 */
#include "core/commands/spritesheet/LoadSpritesheets.h"

#include "core/VTApplication.h"
#include "core/commands/spritesheet/LoadSpritesheetIndex.h"
#include "core/proxies/SpritesheetProxy.h"
#include "kelp/Log.h"

namespace vt {

void LoadSpritesheets::initialize(const Notification&)
{
    addSubcommand(make<LoadSpritesheetIndex>());
    // The owner goes on at once here, which is why complete() notifies it only on a phone.
    if (!VTApplication::sharedApplication()->isMobile())
        notifyOwner(true);
}

void LoadSpritesheets::complete(bool success)
{
    Log::debug(success ? "LoadSpritesheets - COMPLETE: true" : "LoadSpritesheets - COMPLETE: false", this);
    if (VTApplication::sharedApplication()->isMobile())
        notifyOwner(success);
    // Runs after failures too, so it relies on the index step having registered a proxy either
    // way.
    getSpritesheetProxy()->dataReady();
}

} // namespace vt
