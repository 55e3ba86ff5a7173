#pragma once

#include "bake/rooms/Easel.h"
#include "bake/rooms/RoomStyle.h"

namespace vt::bake {

/// What the painters of one room share.
struct Studio {
    const LevelData& level;
    RoomStyle style;
    Swatches swatches;
    Easel easel;
};

} // namespace vt::bake
