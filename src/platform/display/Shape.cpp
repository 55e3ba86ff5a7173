/*
 * Draws each box of the shape's graphics, in their stored order.
 */
#include "platform/display/Shape.h"

#include "platform/display/Painter.h"

namespace vt {

void Shape::paintContent(const Painter& painter) const
{
    for (const Graphics::Box& box : _graphics.boxes())
        painter.draw(box);
}

} // namespace vt
