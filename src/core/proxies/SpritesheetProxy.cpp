/*
 * Keeps the sheets it is given, finds one by a linear search on its linkage, and announces when
 * their descriptions are done.
 */
#include "core/proxies/SpritesheetProxy.h"

#include "core/Notifications.h"

namespace vt {

SpritesheetProxy::SpritesheetProxy(Spritesheets spritesheets)
    : VTProxy(PROXY_NAME)
{
    _model->spritesheets = std::move(spritesheets);
}

const Spritesheet* SpritesheetProxy::getSpritesheet(std::string_view className) const
{
    for (const auto& sheet : _model->spritesheets) {
        if (sheet->generalLinkage == className)
            return sheet.get();
    }
    return nullptr;
}

void SpritesheetProxy::dataReady()
{
    // Set before sending, so a listener that asks isDataReady() gets true.
    _model->dataIsReady = true;
    sendNotification(Notifications::SPRITESHEETS_READY);
}

} // namespace vt
