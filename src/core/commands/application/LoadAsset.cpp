/*
 * Loads one asset and lets its "required" attribute decide both which notifications it sends and
 * when its sequence goes on.
 */
#include "core/commands/application/LoadAsset.h"

#include "core/Notifications.h"
#include "kelp/Log.h"
#include "kelp/data/AssetTypes.h"

namespace vt {

LoadAsset::LoadAsset(Xml asset)
    : _asset(std::move(asset))
{
    using namespace Notifications;
    // The choice is made once, here, and reads _asset, which the initializer list has already
    // filled.
    if (isRequired())
        setNotifications(ASSET_PROGRESS, ASSET_COMPLETE, ASSET_FAILED);
    else
        setNotifications(GAME_PROGRESS, GAME_COMPLETE, GAME_FAILED);
}

void LoadAsset::execute(const Notification&)
{
    const std::string& id = _asset.attribute("id");
    const std::string& type = _asset.attribute("type");
    Log::debug("LoadAsset: " + id, this);
    load(type, id, _asset.text(), type == AssetTypes::FONT ? _asset.attribute("fontName") : std::string());
    // An optional asset reports success as soon as its load has been started, so a later failure
    // cannot hold up or fail the sequence.
    if (!isRequired())
        notifyOwner(true);
}

void LoadAsset::sendAssetComplete(bool notifiesOwner)
{
    if (isRequired())
        Log::info("Asset loaded: " + description(), this);
    // An optional asset has released its owner in execute() already; passing the flag on unchanged
    // would notify the owner a second time.
    LoadAssetCommand::sendAssetComplete(notifiesOwner && isRequired());
}

void LoadAsset::sendAssetFailed(bool notifiesOwner)
{
    if (isRequired())
        Log::debug("Failed to load asset " + description(), this);
    LoadAssetCommand::sendAssetFailed(notifiesOwner && isRequired());
}

std::string LoadAsset::description() const
{
    return '"' + _asset.attribute("id") + "\": " + _asset.text();
}

} // namespace vt
