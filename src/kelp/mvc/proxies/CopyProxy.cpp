/*
 * Finds a text by scanning the groups and, inside those with the right id, their items.
 */
#include "kelp/mvc/proxies/CopyProxy.h"

namespace vt {

CopyProxy::CopyProxy(Xml groups)
    : Proxy(PROXY_NAME)
    , _groups(std::move(groups))
{
}

std::string CopyProxy::getCopy(std::string_view group, std::string_view id) const
{
    for (const Xml* candidate : _groups.select("group")) {
        if (candidate->attribute("id") != group)
            continue;
        for (const Xml* item : candidate->select("item")) {
            if (item->attribute("id") == id)
                return item->text();
        }
    }
    // A matching group without the item does not end the search, so a later group of the same id
    // can still supply it.
    return {};
}

} // namespace vt
