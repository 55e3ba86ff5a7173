/*
 * Names the effect sounds and declares the two calls through which they are served: one lists the
 * names, the other makes a sound from a name. Callers use the constants, so that a misspelt name
 * fails to compile instead of yielding no sound.
 */
#pragma once

#include "kelp/data/AssetGenerator.h"

namespace vt {

/// Serves the game's effect sounds to the library. Each request makes a new sound, so two plays of one name overlap.
class GameSFX : public SoundAssetGenerator {
public:
    // The text is itself the key handed to makeSound(), so changing it changes which definition is
    // looked up. A new constant also has to be added to the list in getAssetNames(), which is
    // written out by hand.
    static constexpr std::string_view DEFEAT_SOUND = "DefeatSound";
    static constexpr std::string_view VICTORY_SOUND = "VictorySound";
    static constexpr std::string_view INTERACT_SOUND = "InteractSound";
    static constexpr std::string_view PICK_UP_SOUND = "PickUpSound";
    static constexpr std::string_view SWAP_SOUND = "SwapSound";
    static constexpr std::string_view USE_PICKUP_SOUND = "UsePickupSound";
    static constexpr std::string_view CHAIR_DRAG_SOUND = "ChairDragSound";
    static constexpr std::string_view CLICK_SOUND = "ClickSound";
    static constexpr std::string_view EATING_SOUND = "EatingSound";
    static constexpr std::string_view HIT_SOUND = "HitSound";
    static constexpr std::string_view FALL_SOUND = "FallSound";
    static constexpr std::string_view GAVEL_SOUND = "GavelSound";
    static constexpr std::string_view RUSTLE_SOUND = "RustleSound";
    static constexpr std::string_view DRINK_SOUND = "DrinkSound";
    static constexpr std::string_view FOOTSTEP_SOUND = "FootstepSound";
    static constexpr std::string_view CANNON_SOUND = "CannonSound";
    static constexpr std::string_view WHOOSH_SOUND = "WhooshSound";
    static constexpr std::string_view DROP_SOUND = "DropSound";

    std::vector<std::string> getAssetNames() const override;
    std::shared_ptr<Sound> getSound(std::string_view name) const override;
};

} // namespace vt
