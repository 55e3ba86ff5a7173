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

    /// The unit that the renderer last chose for it, or -1: only a guess, since another may have taken the unit since.
    int lastUnit() const { return _lastUnit; }
    void setLastUnit(int unit) { _lastUnit = unit; }

private:
    GlState& _state;
    unsigned _name = 0;
    std::size_t _bytes;
    int _lastUnit = -1;
    std::optional<std::pair<bool, bool>> _sampling;
};

} // namespace vt
