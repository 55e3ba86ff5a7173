/*
 * Answers by id from the model that the class holds, where each kind of asset has a container of
 * its own, so one id may be stored under several kinds at once. An id that is not there gives an
 * empty result, and hasAsset combines the lookups into one yes or no. Pictures of libraries bypass
 * the model and come from Definitions by name.
 */
#include "kelp/mvc/proxies/AssetsProxy.h"

#include "kelp/data/AssetTypes.h"
#include "platform/load/Definitions.h"

#include <algorithm>
#include <array>

namespace vt {

AssetsProxy::AssetsProxy()
    : Proxy(PROXY_NAME)
{
}

bool AssetsProxy::isLoading(std::string_view id) const
{
    const auto& pending = _model->pendingIds;
    return std::find(pending.begin(), pending.end(), id) != pending.end();
}

bool AssetsProxy::hasLibrary(std::string_view id) const
{
    const auto& libraries = _model->loadedLibraries;
    return std::find(libraries.begin(), libraries.end(), id) != libraries.end();
}

// A null bitmap stored under an id looks the same as no entry, and hasAsset, which asks through
// here, counts both as not stored.
std::shared_ptr<Bitmap> AssetsProxy::getImage(std::string_view id) const
{
    const auto* image = _model->images.find(id);
    return image ? *image : nullptr;
}

std::string AssetsProxy::getObjectClass(std::string_view id) const
{
    const std::string* name = _model->objectClasses.find(id);
    return name ? *name : "";
}

Xml AssetsProxy::getDataStringAsXML(std::string_view id) const
{
    const std::string* text = _model->dataStrings.find(id);
    // The text is parsed anew on each call, so text that is not well-formed is noticed here and
    // not when addDataString stores it.
    return text ? Xml::parse(*text) : Xml();
}

std::shared_ptr<Bitmap> AssetsProxy::getBitmapAsset(std::string_view name)
{
    return Definitions::instance().makeBitmap(name);
}

bool AssetsProxy::hasAsset(std::string_view id, std::string_view type) const
{
    const std::array<std::pair<std::string_view, bool>, 5> storedAs{{
        {AssetTypes::ASSET_LIBRARY, hasLibrary(id)},
        {AssetTypes::DATA, _model->dataStrings.find(id) != nullptr},
        {AssetTypes::IMAGE, getImage(id) != nullptr},
        {AssetTypes::OBJECT, _model->objectClasses.find(id) != nullptr},
        {AssetTypes::RAW_MODULE, _model->moduleBytes.find(id) != nullptr},
    }};

    bool isStoredAsAny = false;
    for (const auto& [kind, isStored] : storedAs) {
        if (kind == type)
            return isStored;
        // Reached only while no row has matched the type, so the loop runs to its end just for a
        // type outside the table.
        isStoredAsAny = isStoredAsAny || isStored;
    }
    return isStoredAsAny;
}

} // namespace vt
