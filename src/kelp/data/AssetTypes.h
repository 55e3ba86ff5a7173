#pragma once

#include <string_view>

/// The kinds of asset that the asset index may list.
namespace vt::AssetTypes {

inline constexpr std::string_view DATA = "data";
inline constexpr std::string_view IMAGE = "image";
inline constexpr std::string_view OBJECT = "object";
inline constexpr std::string_view ASSET_LIBRARY = "assetLibrary";
inline constexpr std::string_view FONT = "font";
inline constexpr std::string_view RAW_MODULE = "rawModule";

} // namespace vt::AssetTypes
