/*
 * Registers a StagesProxy with only the "Levels" part of the stages file, whose address the
 * configuration step has to store first.
 */
#include "core/commands/application/LoadStages.h"

#include "core/proxies/ApplicationProxy.h"
#include "core/proxies/StagesProxy.h"

namespace vt {

LoadStages::LoadStages()
    : LoadFileStep("stages")
{
}

std::string LoadStages::url() const
{
    return getApplicationProxy()->getStagesURL();
}

void LoadStages::read(const std::string& text)
{
    const Json file = Json::parse(text);
    facade().registerProxy(make<StagesProxy>(file["Levels"]));
}

} // namespace vt
