#pragma once

#include "core/proxies/VTProxy.h"
#include "game/GameModel.h"

namespace vt {

/// Holds the game module's shared state.
class VTGameProxy : public VTProxy {
public:
    static constexpr std::string_view PROXY_NAME = "VTGameProxy";

    VTGameProxy()
        : VTProxy(PROXY_NAME)
    {
    }

    GameModel& model() { return _model; }

private:
    GameModel _model;
};

} // namespace vt
