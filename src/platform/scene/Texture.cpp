/*
 * Turns a bitmap region and its untrimmed frame into a box to paint.
 */
#include "platform/scene/Texture.h"

namespace vt {

Texture::Texture(BitmapPtr bitmap)
    : _bitmap(std::move(bitmap))
    , _region(_bitmap ? _bitmap->rect() : Rect{})
    , _frame(_region)
{
}

Texture::Texture(BitmapPtr bitmap, const Rect& region, const Rect& frame)
    : _bitmap(std::move(bitmap))
    , _region(region)
    , _frame(frame)
{
}

Graphics::Box Texture::box() const
{
    const Rect rect{-_frame.x, -_frame.y, _region.width, _region.height};
    // With region x 100 and frame x -5, the box starts at 5 and the picture is shifted by -95.
    return {rect, 0, Fill::picture(_bitmap, rect.topLeft() - _region.topLeft())};
}

} // namespace vt
