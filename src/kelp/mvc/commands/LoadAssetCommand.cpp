/*
 * Loads one asset by one of two routes and files the result in the asset store. Data and raw
 * modules are fetched as plain bytes, while pictures, objects, libraries and fonts go through an
 * AdvancedLoader, whose content is checked before it is stored. Both routes end in
 * sendAssetComplete() or sendAssetFailed(), which close the loading entry, notify, and report to
 * the sequence. The type, id and font name are kept as members because the callbacks need them
 * after load() has returned.
 */
#include "kelp/mvc/commands/LoadAssetCommand.h"

#include "kelp/Log.h"
#include "kelp/data/AssetTypes.h"
#include "kelp/mvc/proxies/AssetsProxy.h"
#include "kelp/net/AdvancedLoader.h"
#include "platform/Runtime.h"
#include "platform/base/Strings.h"
#include "platform/display/FontLibrary.h"
#include "platform/load/ClassRegistry.h"
#include "platform/load/Definitions.h"

namespace vt {

// The names are read when a notification is sent, so set them before calling load().
void LoadAssetCommand::setNotifications(NotificationName<AssetProgress> progress,
                                        NotificationName<std::string> complete, NotificationName<std::string> failure)
{
    _progressName = progress;
    _completeName = complete;
    _failureName = failure;
}

AssetsProxy* LoadAssetCommand::getAssetsProxy()
{
    return facade().retrieveProxy<AssetsProxy>();
}

void LoadAssetCommand::load(std::string_view type, std::string_view id, const std::string& url,
                            std::string_view fontName)
{
    _type = type;
    _id = id;
    _fontName = fontName;
    getAssetsProxy()->beginLoading(_id);

    using namespace AssetTypes;
    if (type == DATA || type == RAW_MODULE)
        loadBytes(url);
    else if (type == IMAGE || type == OBJECT || type == ASSET_LIBRARY || type == FONT)
        loadContent(url);
    else
        Runtime::current().post([self = shared(*this)] { self->fail("unknown type \"" + self->_type + '"'); });
}

void LoadAssetCommand::loadBytes(const std::string& url)
{
    // Each callback holds this pointer, so the command, and with it the sequence that awaits it,
    // lives until the fetch lets go of them.
    const auto self = shared(*this);
    const auto store = [self](std::string bytes) {
        // Text passes through validUtf8() first; module bytes are stored exactly as they came.
        if (self->_type == AssetTypes::DATA)
            getAssetsProxy()->addDataString(self->_id, validUtf8(bytes));
        else
            getAssetsProxy()->addModuleBytes(self->_id, std::move(bytes));
        self->sendAssetComplete(true);
    };
    fetch(url, {store, [self](const std::string& error) { self->fail(error); },
                [self](std::size_t loaded, std::size_t total) { self->sendProgress(loaded, total); }});
}

void LoadAssetCommand::loadContent(const std::string& url)
{
    const auto loader = make<AdvancedLoader>();
    // The listeners capture a plain `this`, and their subscriptions belong to the command itself;
    // the owning pointer is the one handed to load() below.
    _loaderEvents += loader->listen(AdvancedLoaderEvent::LOAD_PROGRESS, [this](const AdvancedLoaderEvent& event) {
        sendProgress(event.bytesLoaded, event.bytesTotal);
    });
    _loaderEvents += loader->listen(AdvancedLoaderEvent::LOAD_FAILED, [this] { sendAssetFailed(true); });
    // Only storing is inside the try. A DataError thrown while the completion is being announced
    // is therefore not turned into a second, contradictory outcome.
    _loaderEvents += loader->listen(AdvancedLoaderEvent::LOAD_COMPLETE, [this, &loaded = *loader] {
        try {
            storeContent(loaded);
        } catch (const DataError& error) {
            fail(error.what());
            return;
        }
        sendAssetComplete(true);
    });
    loader->load(url, shared(*this));
}

void LoadAssetCommand::storeContent(const AdvancedLoader& loader)
{
    AssetsProxy& assets = *getAssetsProxy();
    const bool isImage = _type == AssetTypes::IMAGE;
    // The type and the content must agree both ways: an image without a bitmap fails, and so does
    // an object, font or library that turns out to be one.
    if (isImage != (loader.getBitmapData() != nullptr))
        throw DataError(loader.url() + (isImage ? " is not a picture" : " is not a module"));

    if (isImage) {
        assets.addImage(_id, loader.getBitmapData());
    } else if (_type == AssetTypes::OBJECT) {
        // Checked before storing, so that a name the registry lacks fails the load here and not
        // later, when someone tries to use the class.
        if (!ClassRegistry::instance().has(loader.getContentClass()))
            throw DataError("unknown main class \"" + loader.getContentClass() + '"');
        assets.addObjectClass(_id, loader.getContentClass());
    } else if (_type == AssetTypes::FONT) {
        // A font is filed under its font name, not under the asset's id.
        FontLibrary::instance().add(_fontName, Definitions::instance().bytes(_fontName));
    } else {
        assets.addLibrary(_id);
    }
}

void LoadAssetCommand::sendProgress(std::size_t loaded, std::size_t total)
{
    sendNotification(_progressName, {loadedFraction(loaded, total), _id});
}

void LoadAssetCommand::fail(const std::string& error)
{
    Log::error("Error loading " + _id + ": " + error, this);
    sendAssetFailed(true);
}

void LoadAssetCommand::sendAssetComplete(bool notifiesOwner)
{
    // The order matters: loading is ended before listeners hear of it, and the owner comes last
    // because its report may start the next step or end the sequence.
    getAssetsProxy()->endLoading(_id);
    sendNotification(_completeName, _id);
    _loaderEvents.clear();
    if (notifiesOwner)
        notifyOwner(true);
}

void LoadAssetCommand::sendAssetFailed(bool notifiesOwner)
{
    getAssetsProxy()->endLoading(_id);
    sendNotification(_failureName, _id);
    _loaderEvents.clear();
    if (notifiesOwner)
        notifyOwner(false);
}

} // namespace vt
