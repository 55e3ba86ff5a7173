/*
 * Names the pictures of the venues and the game screen, with one table for the catalogue and
 * another for choosing a venue's exterior by number.
 */
#pragma once

#include "kelp/data/AssetGenerator.h"

#include <array>

namespace vt {

/// The pictures of the venues and of the game screen.
class Game : public BitmapAssetGenerator {
public:
    static constexpr std::string_view LEVEL_1_HELP = "Level1Help";
    static constexpr std::string_view LEVEL_2_HELP = "Level2Help";
    static constexpr std::string_view LEVEL_3_HELP = "Level3Help";
    static constexpr std::string_view LEVEL_4_HELP = "Level4Help";
    // The four style pictures are listed in Catalogues.cpp as having no "@2x" variant, so a phone
    // has them at one size only. The help pictures above do get one.
    static constexpr std::string_view LEVEL_1_STYLE = "Level1Style";
    static constexpr std::string_view LEVEL_2_STYLE = "Level2Style";
    static constexpr std::string_view LEVEL_3_STYLE = "Level3Style";
    static constexpr std::string_view LEVEL_4_STYLE = "Level4Style";
    // EXTERIORS takes these four in venue order, counted from 0: index 0 gives the tea shop and
    // index 3 the condo. Changing its order would change which venue shows which picture.
    static constexpr std::string_view TEASHOP_EXTERIOR = "TeashopExterior";
    static constexpr std::string_view KARAOKE_EXTERIOR = "KaraokeExterior";
    static constexpr std::string_view COURTHOUSE_EXTERIOR = "CourthouseExterior";
    static constexpr std::string_view CONDO_EXTERIOR = "CondoExterior";
    static constexpr std::string_view HUD_RIGHT = "HUDRight";
    static constexpr std::string_view SOUND_OFF = "SoundOff";
    static constexpr std::string_view SOUND_ON = "SoundOn";
    static constexpr std::string_view PAUSE_BUTTON = "PauseButton";

    // The order does not matter for lookups, which go by name, but each exterior must stand here
    // as well as in EXTERIORS to be served.
    static constexpr std::array NAMES{
        LEVEL_1_HELP,  LEVEL_2_HELP,  LEVEL_3_HELP,     LEVEL_4_HELP,     LEVEL_1_STYLE,       LEVEL_2_STYLE,
        LEVEL_3_STYLE, LEVEL_4_STYLE, TEASHOP_EXTERIOR, KARAOKE_EXTERIOR, COURTHOUSE_EXTERIOR, CONDO_EXTERIOR,
        HUD_RIGHT,     SOUND_OFF,     SOUND_ON,         PAUSE_BUTTON};

    /// By the index of the venue.
    static constexpr std::array EXTERIORS{TEASHOP_EXTERIOR, KARAOKE_EXTERIOR, COURTHOUSE_EXTERIOR, CONDO_EXTERIOR};
};

} // namespace vt
