/*
 * Builds fills and records filled boxes in drawing order, to be measured, hit-tested and read back
 * later. The shape methods all end in drawRoundRect, the one place that adds a box, so its limits
 * on size and radius hold for rectangles, circles and bitmaps alike.
 */
#include "platform/display/Graphics.h"

#include <algorithm>

namespace vt {

Fill Fill::solid(Color color, double alpha)
{
    return {.color = color, .alpha = alpha};
}

Fill Fill::picture(BitmapPtr bitmap, Point origin, bool isSmooth)
{
    // A missing picture leaves a gap rather than a white box.
    const double alpha = bitmap ? 1 : 0;
    return {.alpha = alpha,
            .bitmap = std::move(bitmap),
            .placement = Matrix::translation(origin.x, origin.y),
            .isSmooth = isSmooth};
}

Fill Fill::tiled(BitmapPtr bitmap, Point origin)
{
    Fill fill = picture(std::move(bitmap), origin);
    fill.repeats = true;
    return fill;
}

Fill Fill::stretched(BitmapPtr bitmap, const Rect& source, const Rect& target, bool isSmooth)
{
    // The source's corner goes to zero first, so that scaling leaves it there. With source x 10
    // and width 20, target x 100 and width 40, bitmap x 30 becomes 20, then 40, then 140, the
    // target's right edge. The source's sizes are divisors and must not be zero.
    Fill fill = picture(std::move(bitmap), -source.topLeft(), isSmooth);
    fill.placement = fill.placement.then(Matrix::scaling(target.width / source.width, target.height / source.height))
                         .then(Matrix::translation(target.x, target.y));
    return fill;
}

void Graphics::drawRect(const Rect& rect, Fill fill)
{
    drawRoundRect(rect, 0, std::move(fill));
}

void Graphics::drawRoundRect(const Rect& rect, double cornerRadius, Fill fill)
{
    // Dropping empty boxes first also gives the clamp a valid range. A box of 100 by 40 asked for
    // a radius of 30 gets 20.
    if (!rect.isEmpty())
        _boxes.push_back({rect, std::clamp(cornerRadius, 0.0, std::min(rect.width, rect.height) / 2), std::move(fill)});
}

void Graphics::drawCircle(Point centre, double radius, Fill fill)
{
    drawRoundRect(Rect{centre.x, centre.y}.inflated(radius), radius, std::move(fill));
}

void Graphics::drawBitmap(const BitmapPtr& bitmap, Point origin, bool isSmooth)
{
    if (bitmap)
        drawRect(bitmap->rect().translated(origin), Fill::picture(bitmap, origin, isSmooth));
}

Rect Graphics::bounds() const
{
    Rect bounds;
    for (const Box& box : _boxes)
        bounds = bounds.united(box.rect);
    return bounds;
}

bool Graphics::contains(Point point) const
{
    return std::any_of(_boxes.begin(), _boxes.end(), [point](const Box& box) {
        // The pointer's search asks this of every box that it passes, every frame, and most lie elsewhere.
        if (!box.rect.contains(point))
            return false;
        // The core is the box less the radius on each side, and a point is inside when it lies
        // within the radius of it. In a box of 100 by 40 at zero with radius 20, the point (5, 5)
        // misses the core by 15 on both axes, 21.2 in all, and so falls outside the rounded
        // corner.
        const Rect core = box.rect.inflated(-box.cornerRadius);
        const Point beyondCore{std::max({core.x - point.x, point.x - core.right(), 0.0}),
                               std::max({core.y - point.y, point.y - core.bottom(), 0.0})};
        return beyondCore.length() <= box.cornerRadius;
    });
}

} // namespace vt
