#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/TextLayout.h"

namespace vt {

/// A text as pixels.
struct TextRaster {
    /// `colorAt` is asked with each glyph's offset in the text.
    static TextRaster of(const TextLayout& layout, const TextFormat& format, double density,
                         const std::function<Color(std::size_t)>& colorAt);

    /// None for a text without ink.
    BitmapPtr bitmap;
    /// From the layout's top-left corner to the bitmap's.
    Point offset;
    double density = 0;
};

} // namespace vt
