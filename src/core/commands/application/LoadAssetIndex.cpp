#include "core/commands/application/LoadAssetIndex.h"

#include "core/VTApplication.h"
#include "core/commands/application/LoadAsset.h"
#include "core/commands/application/LoadAssets.h"
#include "core/proxies/ApplicationProxy.h"
#include "kelp/mvc/proxies/AssetsProxy.h"

namespace vt {

namespace {

/// What all assets together are worth. A phone keeps a part of the bar for the sprite sheets, which it waits for.
constexpr double ASSETS_SHARE_ON_PHONES = 0.58;
constexpr double ASSETS_SHARE_IN_A_PAGE = 0.79;

} // namespace

LoadAssetIndex::LoadAssetIndex()
    : LoadFileStep("asset index")
{
}

std::string LoadAssetIndex::url() const
{
    return getApplicationProxy()->getAssetIndexURL();
}

void LoadAssetIndex::read(const std::string& text)
{
    getAssetsProxy()->setAssetData(Xml::parse(text));
    const auto assets = getAssetsProxy()->getAssetData().descendants("asset");
    const auto sequence = std::dynamic_pointer_cast<LoadAssets>(owner());
    if (!sequence || assets.empty())
        return;

    for (const Xml* asset : assets)
        sequence->addSubcommand(make<LoadAsset>(*asset));
    const double share =
        VTApplication::sharedApplication()->isMobile() ? ASSETS_SHARE_ON_PHONES : ASSETS_SHARE_IN_A_PAGE;
    sequence->setStepValue(share / static_cast<double>(assets.size()));
}

} // namespace vt
