#pragma once

#include "bake/common/Plan.h"

namespace vt::bake {

/// The catalogue pictures of art/pictures at both densities, with a contact sheet for each group.
void addPictureJobs(Plan& plan);

} // namespace vt::bake
