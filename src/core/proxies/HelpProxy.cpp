/*
 * Builds the help pages in list order during construction, so a value that is not a list leaves no
 * proxy behind.
 */
#include "core/proxies/HelpProxy.h"

#include "platform/data/Json.h"

namespace vt {

HelpProxy::HelpProxy(const Json& pages)
    : VTProxy(PROXY_NAME)
{
    if (!pages.isArray())
        throw DataError("the pages must be a list");
    for (const Json& page : pages.items())
        _model->pages.push_back(VTHelpPage::fromJson(page));
}

} // namespace vt
