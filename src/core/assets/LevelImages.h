/*
 * Names the stage cards and their common parts, and lists them for the catalogue.
 */
#pragma once

#include "kelp/data/AssetGenerator.h"

#include <array>

namespace vt {

/// The pictures of the stage cards.
class LevelImages : public BitmapAssetGenerator {
public:
    // This picture and the frame have no "@2x" variant on a phone, while the twelve stage cards
    // do.
    static constexpr std::string_view LOCKED = "Locked";
    static constexpr std::string_view STAGE_FRAME = "StageFrame";
    // The first card of each venue has its own file. The second and third keep their own names but
    // are served from the first one's file, so "Stage1-3" shows the file "Stage1-1".
    static constexpr std::string_view STAGE11 = "Stage1-1";
    static constexpr std::string_view STAGE12 = "Stage1-2";
    static constexpr std::string_view STAGE13 = "Stage1-3";
    static constexpr std::string_view STAGE21 = "Stage2-1";
    static constexpr std::string_view STAGE22 = "Stage2-2";
    static constexpr std::string_view STAGE23 = "Stage2-3";
    static constexpr std::string_view STAGE31 = "Stage3-1";
    static constexpr std::string_view STAGE32 = "Stage3-2";
    static constexpr std::string_view STAGE33 = "Stage3-3";
    static constexpr std::string_view STAGE41 = "Stage4-1";
    static constexpr std::string_view STAGE42 = "Stage4-2";
    static constexpr std::string_view STAGE43 = "Stage4-3";

    static constexpr std::array NAMES{LOCKED,  STAGE_FRAME, STAGE11, STAGE12, STAGE13, STAGE21, STAGE22,
                                      STAGE23, STAGE31,     STAGE32, STAGE33, STAGE41, STAGE42, STAGE43};
};

} // namespace vt
