/*
 * Lists the effect sounds by name and makes one on request.
 */
#include "game/assets/GameSFX.h"

#include "platform/load/Definitions.h"

namespace vt {

std::vector<std::string> GameSFX::getAssetNames() const
{
    const auto names = {DEFEAT_SOUND,     VICTORY_SOUND, INTERACT_SOUND, PICK_UP_SOUND, SWAP_SOUND,   USE_PICKUP_SOUND,
                        CHAIR_DRAG_SOUND, CLICK_SOUND,   EATING_SOUND,   HIT_SOUND,     FALL_SOUND,   GAVEL_SOUND,
                        RUSTLE_SOUND,     DRINK_SOUND,   FOOTSTEP_SOUND, CANNON_SOUND,  WHOOSH_SOUND, DROP_SOUND};
    // Copies each view into a string that the caller owns.
    return {names.begin(), names.end()};
}

std::shared_ptr<Sound> GameSFX::getSound(std::string_view name) const
{
    // An unlisted name gives null, without asking the definitions for a sound.
    return hasAsset(name) ? Definitions::instance().makeSound(name) : nullptr;
}

} // namespace vt
