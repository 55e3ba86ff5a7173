#pragma once

#include "platform/display/Bitmap.h"
#include "platform/render/GlState.h"

namespace vt {

/// Pixels in graphics memory.
class GlTexture {
public:
    /// Without `pixels`, a target to draw on. It is left bound, and the state must outlive it.
    GlTexture(GlState& state, int columns, int rows, const Pixel* pixels);
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture();

    /// Binds it to the texture unit, sampled so.
    void bind(int unit, bool repeats, bool isSmooth);

    unsigned name() const { return _name; }
    std::size_t bytes() const { return _bytes; }

private:
    GlState& _state;
    unsigned _name = 0;
    std::size_t _bytes;
    std::optional<std::pair<bool, bool>> _sampling;
};

} // namespace vt
