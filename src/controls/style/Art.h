#pragma once

#include "kelp/controls/buttons/SimpleButton.h"
#include "kelp/display/KelpBitmap.h"

namespace vt::Art {

// The catalogues' pictures at the application's scale.

BitmapPtr bitmap(std::string_view name);

/// A view of the picture, drawn already. The pivot, in reference units from its top-left corner, lies at the origin.
std::shared_ptr<KelpBitmap> picture(std::string_view name, Point pivot = {});

/// A plain button with the picture for a face and its name for an id.
std::shared_ptr<SimpleButton> button(std::string_view name);

} // namespace vt::Art
