#pragma once

#include "kelp/data/AssetGenerator.h"

#include <array>

namespace vt {

/// The pictures of the help pages, and the dots that count them.
class Help : public BitmapAssetGenerator {
public:
    static constexpr std::string_view OBJECTIVE = "Objective";
    static constexpr std::string_view HAZARDS = "Hazards";
    static constexpr std::string_view PICKUPS = "Pickups";
    static constexpr std::string_view CONTROLS = "Controls";
    static constexpr std::string_view PAGE = "Page";
    static constexpr std::string_view CURRENT_PAGE = "CurrentPage";

    static constexpr std::array NAMES{OBJECTIVE, HAZARDS, PICKUPS, CONTROLS, PAGE, CURRENT_PAGE};
};

} // namespace vt
