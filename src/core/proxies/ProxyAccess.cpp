/*
 * Looks each proxy up in the shared Facade by its type at every call and stores nothing, so a
 * proxy registered later is found by the next call. The concrete headers are included here because
 * ProxyAccess.h only declares the classes, which lets VTProxy derive from ProxyAccess without a
 * circle of includes.
 */
#include "core/proxies/ProxyAccess.h"

#include "core/proxies/ApplicationProxy.h"
#include "core/proxies/FacebookProxy.h"
#include "core/proxies/HelpProxy.h"
#include "core/proxies/LeaderboardProxy.h"
#include "core/proxies/SpritesheetProxy.h"
#include "core/proxies/StagesProxy.h"

namespace vt {

ApplicationProxy* ProxyAccess::getApplicationProxy()
{
    return Facade::instance().retrieveProxy<ApplicationProxy>();
}

FacebookProxy* ProxyAccess::getFacebookProxy()
{
    return Facade::instance().retrieveProxy<FacebookProxy>();
}

HelpProxy* ProxyAccess::getHelpProxy()
{
    return Facade::instance().retrieveProxy<HelpProxy>();
}

LeaderboardProxy* ProxyAccess::getLeaderboardProxy()
{
    return Facade::instance().retrieveProxy<LeaderboardProxy>();
}

SpritesheetProxy* ProxyAccess::getSpritesheetProxy()
{
    return Facade::instance().retrieveProxy<SpritesheetProxy>();
}

StagesProxy* ProxyAccess::getStagesProxy()
{
    return Facade::instance().retrieveProxy<StagesProxy>();
}

} // namespace vt
