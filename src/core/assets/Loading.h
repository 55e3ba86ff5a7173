/*
 * Names the pictures of loading screens and progress bars, and lists them for the catalogue.
 */
#pragma once

#include "kelp/data/AssetGenerator.h"

#include <array>

namespace vt {

/// The pictures of the preloader and of progress bars.
class Loading : public BitmapAssetGenerator {
public:
    static constexpr std::string_view MAIN_LOGO = "MainLogo";
    static constexpr std::string_view BOTTOM_LOGOS = "BottomLogos";
    static constexpr std::string_view LOADING_FRAME = "LoadingFrame";
    static constexpr std::string_view LOADING_BAR = "LoadingBar";
    // This frame and the bar below it are for a web page only. A phone's catalogue skips them, so
    // code that runs there must use the pair without the 2.
    static constexpr std::string_view LOADING_FRAME2 = "LoadingFrame2";
    static constexpr std::string_view LOADING_BAR2 = "LoadingBar2";

    static constexpr std::array NAMES{MAIN_LOGO,   BOTTOM_LOGOS,   LOADING_FRAME,
                                      LOADING_BAR, LOADING_FRAME2, LOADING_BAR2};
};

} // namespace vt
