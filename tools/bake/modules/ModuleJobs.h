#pragma once

#include "bake/common/Plan.h"

namespace vt::bake {

/// The data files, the fonts, the icon, and the manifests that tell the game what to load.
void addModuleJobs(Plan& plan);

} // namespace vt::bake
