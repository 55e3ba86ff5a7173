/*
 * Runs its hooks inside initialize(), so buildInterface() can rely on their results.
 */
#include "kelp/core/Application.h"

namespace vt {

void Application::initialize()
{
    KelpUI::initialize();
    registerCommands();
    registerProxies();
    buildLibrary();
}

} // namespace vt
