#pragma once

#include "platform/display/Graphics.h"

namespace vt {

/// Adds the bitmap to the drawing at the size given, cut into nine slices whose corners keep their size. The part that
/// stretches is `inner` less one pixel all round, so that smoothing never pulls a border into it.
void drawNineSlice(Graphics& graphics, const BitmapPtr& bitmap, double width, double height, const Rect& inner,
                   bool isSmooth, Point origin = {});

} // namespace vt
