#pragma once

#include "bake/common/Canvas.h"

namespace vt::bake {

/// Where boxes lie on a page, in the order in which they were given.
struct Packing {
    int width = 0;
    int height = 0;
    std::vector<PixelBox> places;
};

/// Lays the boxes on a small page, with a gap between them that keeps filtering from mixing neighbours. Throws if
/// they do not fit a square of `sideLimit`.
Packing packBoxes(const std::vector<PixelBox>& boxes, int sideLimit);

} // namespace vt::bake
