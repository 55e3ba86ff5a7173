#pragma once

#include "platform/display/Bitmap.h"

namespace vt {

/// A filled box, ready to be drawn.
struct Quad {
    Rect rect;
    double cornerRadius = 0;
    /// From the box's coordinates to the target's pixels.
    Matrix transform;

    /// None for plain white.
    BitmapPtr bitmap;
    /// From the box's coordinates to the bitmap's, which run from 0 to 1.
    Matrix mapping;
    bool repeats = false;
    bool isSmooth = true;

    ColorTransform color;
    /// The bitmap counts as white, and only its alpha matters.
    bool isSilhouette = false;

    /// In the target's pixels.
    Rect clip;
};

/// One picture as quads, the first at the bottom.
struct DrawList {
    /// In pixels.
    int width = 0;
    int height = 0;
    std::vector<Quad> quads;
};

} // namespace vt
