#pragma once

#include "kelp/data/AssetGenerator.h"

#include <array>

namespace vt {

/// The face of headings and buttons.
class Fink : public FontAssetGenerator {
public:
    static constexpr std::string_view HEAVY = "FinkHeavy";

    static constexpr std::array NAMES{HEAVY};
};

} // namespace vt
