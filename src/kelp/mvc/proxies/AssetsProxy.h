#pragma once

#include "kelp/mvc/model/AssetsModel.h"
#include "platform/mvc/Proxy.h"

namespace vt {

/// The asset store: what was loaded by address at run time, by id. It only ever grows.
class AssetsProxy : public Proxy {
public:
    static constexpr std::string_view PROXY_NAME = "AssetsProxy";

    AssetsProxy();

    void setAssetData(Xml index) { _model->assetData = std::move(index); }
    const Xml& getAssetData() const { return _model->assetData; }
    std::size_t getAssetCount() const { return _model->assetData.descendants("asset").size(); }

    /// An asset that is neither stored nor loading will never come.
    void beginLoading(std::string_view id) { _model->pendingIds.emplace_back(id); }
    void endLoading(std::string_view id) { std::erase(_model->pendingIds, id); }
    bool isLoading(std::string_view id) const;

    void addLibrary(std::string_view id) { _model->loadedLibraries.emplace_back(id); }
    bool hasLibrary(std::string_view id) const;

    void addImage(std::string_view id, std::shared_ptr<Bitmap> bitmap) { _model->images.add(id, std::move(bitmap)); }
    std::shared_ptr<Bitmap> getImage(std::string_view id) const;
    std::vector<std::string> getImageIds() const { return _model->images.ids(); }

    void addModuleBytes(std::string_view id, std::string bytes) { _model->moduleBytes.add(id, std::move(bytes)); }
    std::vector<std::string> getModuleBytesIds() const { return _model->moduleBytes.ids(); }

    /// A class is its name in the ClassRegistry; an id that is not stored gives an empty one.
    void addObjectClass(std::string_view id, std::string name) { _model->objectClasses.add(id, std::move(name)); }
    std::string getObjectClass(std::string_view id) const;
    std::vector<std::string> getObjectClassIds() const { return _model->objectClasses.ids(); }

    void addDataString(std::string_view id, std::string text) { _model->dataStrings.add(id, std::move(text)); }
    std::vector<std::string> getDataIds() const { return _model->dataStrings.ids(); }

    /// The empty value for an id that is not stored. Throws DataError for text that is not well-formed.
    Xml getDataStringAsXML(std::string_view id) const;

    /// A new bitmap of a loaded library's picture. Throws DataError when there is none of that name or it is damaged.
    static std::shared_ptr<Bitmap> getBitmapAsset(std::string_view name);

    /// With a word of AssetTypes, whether the id is stored as that kind; with none, or "font", as any kind.
    bool hasAsset(std::string_view id, std::string_view type = {}) const;

private:
    std::shared_ptr<AssetsModel> _model = make<AssetsModel>();
};

} // namespace vt
