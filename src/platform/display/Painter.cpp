#include "platform/display/Painter.h"

#include "platform/display/Node.h"

#include <cmath>
#include <numbers>

namespace vt {

Painter::Painter(DrawList& list, double density, std::vector<const Node*>* drawn)
    : _list(&list)
    , _drawn(drawn)
    , _density(density)
    , _transform(Matrix::scaling(density, density))
    , _clip{0, 0, static_cast<double>(list.width), static_cast<double>(list.height)}
{
}

Painter Painter::transformed(const Matrix& transform) const
{
    Painter painter = *this;
    painter.transform(transform);
    return painter;
}

Painter Painter::tinted(const ColorTransform& color) const
{
    Painter painter = *this;
    painter.tint(color);
    return painter;
}

void Painter::transform(const Matrix& transform)
{
    _transform = transform.then(_transform);
}

void Painter::tint(const ColorTransform& color)
{
    _color = _color * color;
}

void Painter::clip(const Rect& rect)
{
    _clip = _clip.intersected(_transform.map(rect));
}

Painter Painter::shadowed(const DropShadow& shadow) const
{
    const double radians = shadow.angle * std::numbers::pi / 180;
    Painter painter = tinted({.alpha = shadow.alpha});
    painter._silhouette = _color * ColorTransform::tint(shadow.color);

    // Whole pixels, or the shadow of a moving text would be thicker in one frame than in the next.
    painter._transform.tx += std::round(std::cos(radians) * shadow.distance * _density);
    painter._transform.ty += std::round(std::sin(radians) * shadow.distance * _density);
    return painter;
}

void Painter::draw(const Graphics::Box& box) const
{
    const Fill& fill = box.fill;
    // Clear boxes, which give a node its bounds, are many and show nothing.
    if (!(fill.alpha > 0))
        return;
    // Most fills are white, which tints nothing.
    constexpr Color WHITE = 0xFFFFFF;
    ColorTransform color =
        _silhouette.value_or(fill.color == WHITE ? _color : _color * ColorTransform::tint(fill.color));
    color.alpha = _color.alpha * fill.alpha;

    const Rect area = _transform.map(box.rect);
    const bool isFinite = std::isfinite(area.right() + area.bottom());
    if (!(color.alpha > 0) || !isFinite || !area.overlaps(_clip))
        return;

    std::optional<Matrix> mapping;
    if (fill.bitmap) {
        mapping = Matrix::scaling(fill.bitmap->width(), fill.bitmap->height()).then(fill.placement).inverted();
        if (!mapping)
            return;
    }

    // Made in its place in the list: a quad is large, and every frame makes dozens.
    Quad& quad = _list->quads.emplace_back();
    quad.rect = box.rect;
    quad.cornerRadius = box.cornerRadius;
    quad.transform = _transform;
    quad.color = color;
    quad.clip = _clip;
    if (mapping) {
        quad.bitmap = fill.bitmap;
        quad.mapping = *mapping;
        quad.repeats = fill.repeats;
        // The window's own scaling is always smoothed.
        quad.isSmooth = fill.isSmooth || _density != 1;
        quad.isSilhouette = _silhouette.has_value();
    }
}

void Painter::drawSharp(const BitmapPtr& bitmap, Point origin) const
{
    Painter painter = transformed(Matrix::translation(origin.x, origin.y));
    Matrix& matrix = painter._transform;
    if (matrix.a == _density && matrix.d == _density && matrix.b == 0 && matrix.c == 0)
        matrix = Matrix::translation(std::floor(matrix.tx + 0.5), std::floor(matrix.ty + 0.5));
    else
        matrix = Matrix::scaling(1 / _density, 1 / _density).then(matrix);
    painter.draw({bitmap->rect(), 0, Fill::picture(bitmap)});
}

} // namespace vt
