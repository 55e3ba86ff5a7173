#pragma once

#include "kelp/data/AssetGenerator.h"

#include <array>

namespace vt {

/// The music of the four venues, and the bar's three records.
class GameMusic : public SoundAssetGenerator {
public:
    static constexpr std::string_view TEA_SHOP = "TeaShopMusic";
    static constexpr std::string_view KARAOKE_BAR = "KaraokeDefaultMusic";
    static constexpr std::string_view COURTHOUSE = "CourthouseMusic";
    static constexpr std::string_view RAFES_CONDO = "CondoMusic";
    static constexpr std::string_view KARAOKE_UPBEAT = "PickupUpbeatRecordMusic";
    static constexpr std::string_view KARAOKE_FAVORITE = "PickupFavoriteRecordMusic";
    static constexpr std::string_view KARAOKE_DOWNTEMPO = "PickupDowntempoRecordMusic";

    static constexpr std::array NAMES{TEA_SHOP,       KARAOKE_BAR,      COURTHOUSE,       RAFES_CONDO,
                                      KARAOKE_UPBEAT, KARAOKE_FAVORITE, KARAOKE_DOWNTEMPO};

    /// By the index of the venue.
    static constexpr std::array VENUES{TEA_SHOP, KARAOKE_BAR, COURTHOUSE, RAFES_CONDO};
};

} // namespace vt
