/*
 * Draws the texture's box, which already carries the offset for trimmed margins.
 */
#include "platform/scene/Image.h"

#include "platform/display/Painter.h"

namespace vt {

Image::Image(Texture texture)
    : _texture(std::move(texture))
{
}

void Image::paintContent(const Painter& painter) const
{
    painter.draw(_texture.box());
}

} // namespace vt
