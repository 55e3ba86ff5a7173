/*
 * Turns the copy file into a new CopyProxy, using the address that the configuration step stored.
 */
#include "core/commands/application/LoadCopy.h"

#include "core/proxies/ApplicationProxy.h"
#include "kelp/mvc/proxies/CopyProxy.h"

namespace vt {

LoadCopy::LoadCopy()
    : LoadFileStep("copy")
{
}

std::string LoadCopy::url() const
{
    return getApplicationProxy()->getCopyURL();
}

void LoadCopy::read(const std::string& text)
{
    Xml groups = Xml::parse(text);
    // Checked before registering, so a file with another root registers no CopyProxy.
    if (groups.name() != "groups")
        throw DataError("the root element must be <groups>");
    facade().registerProxy(make<CopyProxy>(std::move(groups)));
}

} // namespace vt
