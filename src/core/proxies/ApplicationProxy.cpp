/*
 * Holds the configuration as one JSON object, which starts with only a random UUID and is later
 * replaced whole by setData().
 */
#include "core/proxies/ApplicationProxy.h"

#include "platform/Runtime.h"
#include "platform/data/Uuid.h"

namespace vt {

ApplicationProxy::ApplicationProxy()
    : VTProxy(PROXY_NAME)
    , _data(Json::object({{"UUID", randomUuid(Runtime::current().random())}}))
{
}

void ApplicationProxy::setData(Json data)
{
    // Copied across before the assignment below discards the old object.
    for (const std::string_view key : {"Version", "UUID"}) {
        if (!_data[key].isNull())
            data.set(key, _data[key]);
    }
    _data = std::move(data);
}

} // namespace vt
