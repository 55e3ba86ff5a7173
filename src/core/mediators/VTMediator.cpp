/*
 * Gives mediators their common helpers on top of the proxies and the facade. The state behind them
 * lives outside the mediators: the current music in ApplicationProxy, the pending notifications in
 * an object shared by the run.
 */
#include "core/mediators/VTMediator.h"

#include "core/proxies/ApplicationProxy.h"
#include "core/proxies/FacebookProxy.h"
#include "core/proxies/SpritesheetProxy.h"
#include "platform/Runtime.h"
#include "platform/tween/TweenScope.h"

namespace vt {

namespace {

/// Belongs to the run rather than to any mediator.
struct DelayedNotifications {
    TweenScope calls;
};

} // namespace

void VTMediator::playMusic(std::string_view name)
{
    if (name == getApplicationProxy()->getCurrentMusic())
        return;
    getApplicationProxy()->setCurrentMusic(name);
    KelpMediator::playMusic(name);
}

bool VTMediator::isFacebookConnected()
{
    return getFacebookProxy()->isConnected();
}

const std::vector<Xml>& VTMediator::getSpritesheetXml(std::string_view className)
{
    const SpritesheetProxy* sheets = getSpritesheetProxy();
    // A missing proxy and an unknown class name end in the same DataError, so callers need no null
    // check.
    const Spritesheet* sheet = sheets ? sheets->getSpritesheet(className) : nullptr;
    if (!sheet)
        throw DataError("there is no sprite sheet " + std::string(className));
    return sheet->frameDatas;
}

void VTMediator::notifyIn(double delay, Notification notification)
{
    // The closure owns the notification and captures no mediator.
    Runtime::shared<DelayedNotifications>().calls.delayedCall(
        delay, [notification = std::move(notification)] { facade().notifyObservers(notification); });
}

} // namespace vt
