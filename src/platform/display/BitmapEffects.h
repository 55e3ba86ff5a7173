#pragma once

#include "platform/display/Bitmap.h"

// Effects that are worked out once, pixel by pixel, into a new bitmap.

namespace vt {

/// The black inner shadow of a rectangle, without the rectangle: half opaque at the edges and clear further in.
/// Each pass is a box blur `blur` wide and high.
BitmapPtr innerShadow(int width, int height, double blur, int passes);

/// `base` with `layer` drawn on it at (left, top) in the overlay blend mode: dark in the layer deepens the base.
BitmapPtr blendOverlay(const Bitmap& base, const Bitmap& layer, int left, int top);

} // namespace vt
