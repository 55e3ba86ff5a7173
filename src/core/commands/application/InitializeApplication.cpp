/*
 * Queues the start-up steps in the order in which they need one another's results, and turns the
 * outcome into a single notification.
 */
#include "core/commands/application/InitializeApplication.h"

#include "core/Notifications.h"
#include "core/commands/application/LoadAPIConfig.h"
#include "core/commands/application/LoadAssets.h"
#include "core/commands/application/LoadCopy.h"
#include "core/commands/application/LoadHelp.h"
#include "core/commands/application/LoadStages.h"
#include "core/commands/facebook/InitializeFacebook.h"
#include "core/commands/spritesheet/LoadSpritesheets.h"
#include "kelp/Log.h"

namespace vt {

void InitializeApplication::initialize(const Notification&)
{
    // Must come first: the later steps take their file addresses from the ApplicationProxy and the
    // application id from the FacebookProxy, and this step fills both.
    addSubcommand(make<LoadAPIConfig>());
    addSubcommand(make<LoadCopy>());
    addSubcommand(make<InitializeFacebook>());
    addSubcommand(make<LoadAssets>());
    addSubcommand(make<LoadHelp>());
    addSubcommand(make<LoadStages>());
    addSubcommand(make<LoadSpritesheets>());
}

void InitializeApplication::complete(bool success)
{
    Log::debug(success ? "InitialiseApplication: true" : "InitialiseApplication: false", this);
    // Success and failure share this one send, so listeners hear of the end once per run.
    sendNotification(success ? Notifications::INITIALIZATION_COMPLETE : Notifications::INITIALIZATION_FAILED);
}

} // namespace vt
