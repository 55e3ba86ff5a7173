#pragma once

#include "platform/display/Graphics.h"
#include "platform/render/DrawList.h"

namespace vt {

struct DropShadow;

/// Adds boxes to a draw list under a transform, colours and a clip. Each node derives its painter from its parent's.
class Painter {
public:
    /// `density` is how many of the list's pixels make one unit.
    Painter(DrawList& list, double density);

    Painter transformed(const Matrix& transform) const;
    Painter tinted(const ColorTransform& color) const;

    /// As those, in place.
    void transform(const Matrix& transform);
    void tint(const ColorTransform& color);
    /// Clips to the upright box around the rectangle.
    void clip(const Rect& rect);
    /// Paints outlines in the shadow's colour, where it falls.
    Painter shadowed(const DropShadow& shadow) const;

    double density() const { return _density; }

    void draw(const Graphics::Box& box) const;

    /// Draws a bitmap that was made at density(), pixel on pixel unless it is scaled or turned.
    void drawSharp(const BitmapPtr& bitmap, Point origin) const;

private:
    DrawList* _list;
    double _density;
    Matrix _transform;
    ColorTransform _color;
    Rect _clip;
    std::optional<ColorTransform> _silhouette;
};

} // namespace vt
