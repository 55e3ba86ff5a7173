/*
 * Parses the help file into a new HelpProxy; its address comes from the ApplicationProxy, so the
 * configuration has to be loaded first.
 */
#include "core/commands/application/LoadHelp.h"

#include "core/proxies/ApplicationProxy.h"
#include "core/proxies/HelpProxy.h"

namespace vt {

LoadHelp::LoadHelp()
    : LoadFileStep("help")
{
}

std::string LoadHelp::url() const
{
    return getApplicationProxy()->getHelpURL();
}

void LoadHelp::read(const std::string& text)
{
    facade().registerProxy(make<HelpProxy>(Json::parse(text)));
}

} // namespace vt
