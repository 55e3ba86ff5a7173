#pragma once

#include <string_view>

/// The kinds of provider that the library takes.
namespace vt::AssetType {

inline constexpr std::string_view FONT_ASSET = "FontAsset";
inline constexpr std::string_view BITMAP_ASSET = "BitmapAsset";
inline constexpr std::string_view SOUND_ASSET = "SoundAsset";

} // namespace vt::AssetType
