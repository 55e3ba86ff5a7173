#pragma once

#include "platform/display/Graphics.h"
#include "platform/render/DrawList.h"

namespace vt {

struct DropShadow;
class Node;

/// Adds boxes to a draw list under a transform, colours and a clip. Each node derives its painter from its parent's.
class Painter {
public:
    /// `density` is how many of the list's pixels make one unit. Each node that paints with it or a painter derived
    /// from it goes into `drawn`, if given.
    Painter(DrawList& list, double density, std::vector<const Node*>* drawn = nullptr);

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

    /// Each node tells as it begins to paint.
    void noteDrawing(const Node& node) const
    {
        if (_drawn)
            _drawn->push_back(&node);
    }

    void draw(const Graphics::Box& box) const;

    /// Draws a bitmap that was made at density(), pixel on pixel unless it is scaled or turned.
    void drawSharp(const BitmapPtr& bitmap, Point origin) const;

private:
    DrawList* _list;
    std::vector<const Node*>* _drawn;
    double _density;
    Matrix _transform;
    ColorTransform _color;
    Rect _clip;
    std::optional<ColorTransform> _silhouette;
};

} // namespace vt
