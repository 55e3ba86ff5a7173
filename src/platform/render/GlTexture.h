#pragma once

#include "platform/display/Bitmap.h"

namespace vt {

/// Pixels in graphics memory.
class GlTexture {
public:
    /// Without `pixels`, a target to draw on.
    GlTexture(int columns, int rows, const Pixel* pixels);
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture();

    void bind(bool repeats, bool isSmooth);

    unsigned name() const { return _name; }
    std::size_t bytes() const { return _bytes; }

private:
    unsigned _name = 0;
    std::size_t _bytes;
    std::optional<std::pair<bool, bool>> _sampling;
};

} // namespace vt
