#pragma once

#include "bake/common/Colour.h"
#include "bake/common/Files.h"
#include "platform/base/Geometry.h"

#include <cairo.h>
#include <memory>

namespace vt::bake {

/// A rectangle of whole pixels.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A picture in memory, transparent at first, with the Cairo context that draws on it.
class Canvas {
public:
    Canvas(int width, int height);
    static Canvas readPng(const Path& file);

    int width() const;
    int height() const;
    cairo_t* context() const { return _context.get(); }
    cairo_surface_t* surface() const { return cairo_get_target(context()); }

    void setColour(const Colour& colour);
    void fill(const Colour& colour);
    void fill(const Rect& box, const Colour& colour);
    void draw(const Canvas& picture, Point topLeft, double scale = 1);

    /// Lettering in the body face, from the left end of its baseline.
    void write(const std::string& text, Point start, double size, const Colour& colour);
    double widthOf(const std::string& text, double size);

    /// The box round all that is not fully transparent; one pixel for an empty picture.
    PixelBox inkBox() const;
    Canvas cropped(const PixelBox& box) const;

    /// Premultiplied ARGB words in the machine's byte order, row after row.
    std::string_view bytes() const;

private:
    explicit Canvas(cairo_surface_t* adopted);
    void selectFont(double size);

    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> _context;
};

/// Gives a canvas its transform, clip and source back at the end of a scope.
class SavedState {
public:
    explicit SavedState(Canvas& canvas)
        : _context(canvas.context())
    {
        cairo_save(_context);
    }
    ~SavedState() { cairo_restore(_context); }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    cairo_t* _context;
};

} // namespace vt::bake
