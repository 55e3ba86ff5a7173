#pragma once

#include "kelp/data/AssetType.h"
#include "kelp/data/IAssetGenerator.h"

namespace vt {

/// A provider that serves nothing. A catalogue derives from one of the three kinds below, and overrides
/// getAssetNames() and the getter of its kind.
class AssetGenerator : public IAssetGenerator {
public:
    bool overridesDefault() const override { return false; }
    std::vector<std::string> getAssetNames() const override { return {}; }
    bool hasAsset(std::string_view name) const override;

    std::optional<TextFormat> getFont(std::string_view, double, Color, TextAlign) const override { return {}; }
    std::shared_ptr<Bitmap> getBitmap(std::string_view) const override { return nullptr; }
    std::shared_ptr<Sound> getSound(std::string_view) const override { return nullptr; }
};

class FontAssetGenerator : public AssetGenerator {
public:
    std::string_view getAssetType() const override { return AssetType::FONT_ASSET; }
};

class BitmapAssetGenerator : public AssetGenerator {
public:
    std::string_view getAssetType() const override { return AssetType::BITMAP_ASSET; }
};

class SoundAssetGenerator : public AssetGenerator {
public:
    std::string_view getAssetType() const override { return AssetType::SOUND_ASSET; }
};

} // namespace vt
