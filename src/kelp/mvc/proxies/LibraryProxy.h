#pragma once

#include "kelp/mvc/model/LibraryModel.h"
#include "platform/mvc/Proxy.h"

namespace vt {

/// Fonts, bitmaps and sounds by name, from the providers that the application carries. Of several that serve a name,
/// the first that overrides the default answers, and failing that the last.
class LibraryProxy : public Proxy {
public:
    static constexpr std::string_view PROXY_NAME = "LibraryProxy";

    LibraryProxy();

    /// A provider of no known type is ignored.
    void addAssetGenerator(std::shared_ptr<IAssetGenerator> generator);

    /// A format in the device font when nobody serves the name.
    TextFormat getFontAsset(std::string_view name, double size, Color colour, TextAlign align) const;
    bool hasFontAsset(std::string_view name) const;

    /// A blue square when nobody serves the name, so that a missing picture is seen and nothing fails.
    std::shared_ptr<Bitmap> getBitmapAsset(std::string_view name) const;
    bool hasBitmapAsset(std::string_view name) const;

    /// None when nobody serves the name.
    std::shared_ptr<Sound> getSoundAsset(std::string_view name) const;
    bool hasSoundAsset(std::string_view name) const;

private:
    std::shared_ptr<LibraryModel> _model = make<LibraryModel>();
};

} // namespace vt
