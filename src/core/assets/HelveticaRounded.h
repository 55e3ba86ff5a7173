#pragma once

#include "kelp/data/AssetGenerator.h"

#include <array>

namespace vt {

/// The face of running text.
class HelveticaRounded : public FontAssetGenerator {
public:
    static constexpr std::string_view BOLD = "HelveticaRoundedLTStdBd";

    static constexpr std::array NAMES{BOLD};
};

} // namespace vt
