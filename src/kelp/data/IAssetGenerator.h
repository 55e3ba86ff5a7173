#pragma once

#include "platform/display/TextFormat.h"
#include "platform/load/Sound.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace vt {

class Bitmap;

/// A provider of fonts, bitmaps or sounds for the library. It serves one kind only, and makes a new object each time.
class IAssetGenerator {
public:
    virtual ~IAssetGenerator() = default;

    /// Whether it keeps its names against providers that are added after it.
    virtual bool overridesDefault() const = 0;

    /// A word of AssetType.
    virtual std::string_view getAssetType() const = 0;

    virtual std::vector<std::string> getAssetNames() const = 0;
    virtual bool hasAsset(std::string_view name) const = 0;

    virtual std::optional<TextFormat> getFont(std::string_view name, double size, Color colour,
                                              TextAlign align) const = 0;
    virtual std::shared_ptr<Bitmap> getBitmap(std::string_view name) const = 0;
    virtual std::shared_ptr<Sound> getSound(std::string_view name) const = 0;
};

} // namespace vt
