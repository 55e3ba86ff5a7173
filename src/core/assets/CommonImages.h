/*
 * Names the shared pictures, and lists them in the table that Catalogues.cpp turns into a
 * catalogue that overrides the default assets.
 */
#pragma once

#include "kelp/data/AssetGenerator.h"

#include <array>

namespace vt {

/// The pictures that several screens share.
class CommonImages : public BitmapAssetGenerator {
public:
    static constexpr std::string_view HEADER = "Header";
    static constexpr std::string_view BODY = "Body";
    static constexpr std::string_view PATHS = "Paths";
    static constexpr std::string_view POPOVER_SKIN = "PopoverSkin";
    static constexpr std::string_view TALVIX_CTA = "TalvixCTA";
    static constexpr std::string_view SLIDER_LEFT = "SliderLeft";
    static constexpr std::string_view SLIDER_RIGHT = "SliderRight";
    static constexpr std::string_view SLIDER_THUMB = "SliderThumb";
    // The library knows a picture by the text and not by the constant's name, and here the two
    // differ. The text also serves as the file name.
    static constexpr std::string_view APP_BACKGROUND = "ApplicationBackground";
    static constexpr std::string_view CLOUD = "Cloud";

    // A picture that is missing from this table does not get into the catalogue.
    static constexpr std::array NAMES{HEADER,      BODY,         PATHS,        POPOVER_SKIN,   TALVIX_CTA,
                                      SLIDER_LEFT, SLIDER_RIGHT, SLIDER_THUMB, APP_BACKGROUND, CLOUD};
};

} // namespace vt
