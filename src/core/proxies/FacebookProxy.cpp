/*
 * Turns loosely typed JSON into the model; a player id is given only while the connected flag and
 * an owner are both set.
 */
#include "core/proxies/FacebookProxy.h"

#include "core/utils/LooseJson.h"
#include "platform/data/Json.h"

namespace vt {

namespace {

FacebookUser readGraphUser(const Json& user)
{
    // The id may come as a number or as text; textOf gives one form, so ids can be compared as
    // strings.
    return {textOf(user["id"]), user["name"].text()};
}

} // namespace

FacebookProxy::FacebookProxy()
    : VTProxy(PROXY_NAME)
{
}

void FacebookProxy::setAppInfo(const Json& info)
{
    _model->appId = textOf(info["AppID"]);
    _model->permissions = info["Permissions"].text();
}

void FacebookProxy::setOwner(const Json& user)
{
    // Built aside and moved in whole, so no friends of an earlier owner remain.
    FacebookOwner owner{readGraphUser(user), {}};
    for (const Json& acquaintance : user["friends"]["data"].items())
        owner.friends.push_back(readGraphUser(acquaintance));
    _model->owner = std::move(owner);
}

std::optional<std::string> FacebookProxy::getPlayerId() const
{
    if (!_model->isConnected || !_model->owner)
        return std::nullopt;
    return _model->owner->id;
}

} // namespace vt
