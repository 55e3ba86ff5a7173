/*
 * Names the pictures of the level-complete popover, and lists them for a catalogue that does not
 * override the default assets.
 */
#pragma once

#include "kelp/data/AssetGenerator.h"

#include <array>

namespace vt {

/// The pictures of the level-complete popover.
class LevelComplete : public BitmapAssetGenerator {
public:
    static constexpr std::string_view GOLD = "GoldTrophy";
    static constexpr std::string_view SILVER = "SilverTrophy";
    static constexpr std::string_view BRONZE = "BronzeTrophy";
    static constexpr std::string_view TROPHY = "Trophy";
    static constexpr std::string_view FOOTER_SKIN = "FooterSkin";
    static constexpr std::string_view REDO_ARROW = "RedoArrow";
    static constexpr std::string_view SELECT_STAR = "SelectStar";
    static constexpr std::string_view SHARE_ICON = "ShareIcon";
    // A phone's catalogue leaves this one out. Its text differs from the title screen's
    // "FacebookHint", so the two hints stay separate names in the library.
    static constexpr std::string_view FACEBOOK_HINT = "LevelCompleteFacebookHint";

    static constexpr std::array NAMES{GOLD,       SILVER,      BRONZE,     TROPHY,       FOOTER_SKIN,
                                      REDO_ARROW, SELECT_STAR, SHARE_ICON, FACEBOOK_HINT};
};

} // namespace vt
