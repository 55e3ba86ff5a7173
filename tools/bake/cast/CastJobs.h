#pragma once

#include "bake/common/Plan.h"

namespace vt::bake {

/// The sprite sheets that the game's index lists, their strips and a line-up for the gallery, and the
/// `cast:ROLE/ACTION/FRAME` pictures that other drawings may show.
void addCastJobs(Plan& plan);

} // namespace vt::bake
