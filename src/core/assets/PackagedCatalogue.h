#pragma once

#include "kelp/data/AssetGenerator.h"

namespace vt {

/// Serves a fixed list of names from the files of the loaded modules, making a new object each time.
class PackagedCatalogue : public AssetGenerator {
public:
    /// Several names may share a file.
    struct Entry {
        std::string name;
        std::string file;
    };

    /// The type is a word of AssetType.
    PackagedCatalogue(std::string_view type, std::vector<Entry> entries, bool overridesDefault);

    bool overridesDefault() const override { return _overridesDefault; }
    std::string_view getAssetType() const override { return _type; }
    std::vector<std::string> getAssetNames() const override;

    std::optional<TextFormat> getFont(std::string_view name, double size, std::uint32_t colour,
                                      TextAlign align) const override;
    /// A picture that is missing or damaged is logged, and gives none.
    std::shared_ptr<Bitmap> getBitmap(std::string_view name) const override;
    std::shared_ptr<Sound> getSound(std::string_view name) const override;

private:
    const Entry* find(std::string_view type, std::string_view name) const;

    std::string _type;
    std::vector<Entry> _entries;
    bool _overridesDefault;
};

} // namespace vt
