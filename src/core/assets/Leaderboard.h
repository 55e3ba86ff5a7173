#pragma once

#include "kelp/data/AssetGenerator.h"

#include <array>

namespace vt {

/// The two looks of a leaderboard tab.
class Leaderboard : public BitmapAssetGenerator {
public:
    static constexpr std::string_view TAB_ON = "LeaderboardTabOn";
    static constexpr std::string_view TAB_OFF = "LeaderboardTabOff";

    static constexpr std::array NAMES{TAB_ON, TAB_OFF};
};

} // namespace vt
