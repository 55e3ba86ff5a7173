#pragma once

#include "core/mediators/VTMediator.h"
#include "game/VTGame.h"

namespace vt {

/// Makes the module's entry object known to the facade for as long as the module runs.
class VTNativeGameMediator : public VTMediator {
public:
    static constexpr std::string_view MEDIATOR_NAME = "VTNativeGameMediator";

    explicit VTNativeGameMediator(VTGame& game)
        : VTMediator(MEDIATOR_NAME, &game)
    {
    }

    VTGame* game() const { return viewComponent<VTGame>(); }
};

} // namespace vt
