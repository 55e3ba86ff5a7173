#pragma once

#include "kelp/data/AssetGenerator.h"

#include <array>

namespace vt {

/// The pictures of the end-of-game popover.
class EndGame : public BitmapAssetGenerator {
public:
    static constexpr std::string_view BANNER = "EndGameBanner";
    static constexpr std::string_view BROTHER = "EndGameBrother";

    static constexpr std::array NAMES{BANNER, BROTHER};
};

} // namespace vt
