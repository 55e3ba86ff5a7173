#pragma once

#include "bake/common/Plan.h"

namespace vt::bake {

/// The HUD, props and pickups atlases and their contact sheets.
void addAtlasJobs(Plan& plan);

} // namespace vt::bake
