/*
 * Fetches the configuration, lays the settings over it and stores its two sections in the
 * ApplicationProxy and the FacebookProxy for the steps that follow.
 */
#include "core/commands/application/LoadAPIConfig.h"

#include "core/Settings.h"
#include "core/proxies/ApplicationProxy.h"
#include "core/proxies/FacebookProxy.h"
#include "platform/Runtime.h"
#include "platform/base/Numbers.h"

namespace vt {

namespace {

constexpr double CONFIG_SHARE = 0.01;

void applySetting(Json& object, std::string_view key, std::string_view setting)
{
    // An empty setting counts as not set and leaves the value from the file in place.
    if (const std::string value = Settings::get(setting); !value.empty())
        object.set(key, value);
}

} // namespace

LoadAPIConfig::LoadAPIConfig()
    : LoadFileStep("config", CONFIG_SHARE)
{
}

std::string LoadAPIConfig::url() const
{
    // The query keeps a cache from answering.
    return "assets/data/apiconfig.json?" + numberText(Runtime::current().random().fraction());
}

void LoadAPIConfig::read(const std::string& text)
{
    const Json config = Json::parse(text);
    Json api = config.requireObject("API");
    Json facebook = config.requireObject("Facebook");
    // The results are dropped, as the calls only check that each file is named before either proxy
    // is filled.
    for (const std::string_view file : {"Copy", "Assets", "Stages", "Help", "Spritesheets"})
        api.requireText(file);

    applySetting(api, "Base", Settings::SERVER_BASE);
    applySetting(facebook, "AppID", Settings::SOCIAL_APP_ID);
    // The settings have to be applied before this line, since it moves the section away.
    getApplicationProxy()->setData(std::move(api));
    getFacebookProxy()->setAppInfo(facebook);
}

} // namespace vt
