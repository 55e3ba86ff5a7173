#pragma once

#include "kelp/mvc/model/Model.h"
#include "platform/data/Xml.h"

namespace vt {

class Bitmap;

/// Values by id, in the order in which they came. Nothing is ever replaced: of two with one id, the first is found.
template <class Value>
class AssetList {
public:
    void add(std::string_view id, Value value) { _entries.emplace_back(id, std::move(value)); }

    const Value* find(std::string_view id) const
    {
        for (const auto& [key, value] : _entries) {
            if (key == id)
                return &value;
        }
        return nullptr;
    }

    std::vector<std::string> ids() const
    {
        std::vector<std::string> keys;
        for (const auto& entry : _entries)
            keys.push_back(entry.first);
        return keys;
    }

private:
    std::vector<std::pair<std::string, Value>> _entries;
};

/// All that was loaded by address, and the index that lists it.
class AssetsModel : public Model {
public:
    Xml assetData;
    /// The ids of what is still on its way.
    std::vector<std::string> pendingIds;
    std::vector<std::string> loadedLibraries;
    AssetList<std::shared_ptr<Bitmap>> images;
    AssetList<std::string> moduleBytes;
    /// Names in the ClassRegistry.
    AssetList<std::string> objectClasses;
    AssetList<std::string> dataStrings;
};

} // namespace vt
