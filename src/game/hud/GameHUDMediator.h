#pragma once

#include "game/VTGameBaseMediator.h"

namespace vt {

class GameHUD;

/// Turns the game's notifications into calls on the HUD, and pauses the game while the caught popup shows.
class GameHUDMediator : public VTGameBaseMediator {
public:
    static constexpr std::string_view MEDIATOR_NAME = "GameHUDMediator";

    explicit GameHUDMediator(GameHUD& hud);

    /// Display names; empty for a linkage that has none.
    std::string getPickupName(std::string_view linkage) const;
    std::string getPropName(std::string_view linkage) const;
};

} // namespace vt
