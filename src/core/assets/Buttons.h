/*
 * Names the button pictures as constants for callers, and gathers them in a table from which
 * Catalogues.cpp builds a catalogue.
 */
#pragma once

#include "kelp/data/AssetGenerator.h"

#include <array>

namespace vt {

/// The skins and icons of buttons.
class Buttons : public BitmapAssetGenerator {
public:
    static constexpr std::string_view BLUE_BUTTON = "BlueButton";
    static constexpr std::string_view GREEN_BUTTON = "GreenButton";
    static constexpr std::string_view GREEN_BUTTON_LARGE = "GreenButtonLarge";
    static constexpr std::string_view PREV_NEXT_ON = "PrevNextOn";
    static constexpr std::string_view PREV_NEXT_OFF = "PrevNextOff";
    static constexpr std::string_view CLOSE_BUTTON = "CloseButton";
    static constexpr std::string_view SOUND_BUTTON = "SoundButton";
    static constexpr std::string_view LEADERBOARD_BUTTON = "LeaderboardButton";

    // A new constant must be added here too, because the catalogue is built from this table alone.
    // The array takes its size from the list.
    static constexpr std::array NAMES{BLUE_BUTTON,   GREEN_BUTTON, GREEN_BUTTON_LARGE, PREV_NEXT_ON,
                                      PREV_NEXT_OFF, CLOSE_BUTTON, SOUND_BUTTON,       LEADERBOARD_BUTTON};
};

} // namespace vt
