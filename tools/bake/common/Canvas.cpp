/*
 * Wraps one Cairo context and the image surface it draws on, and offers filling, lettering,
 * measuring and cropping in whole pixels. The context owns the surface, so both go together when
 * the canvas does. Cairo reports drawing errors by setting a lasting status on the context instead
 * of failing the call, so the drawing methods here return without a check. Only construction looks
 * at that status, and throws if the surface or context could not be made.
 */
#include "bake/common/Canvas.h"

#include "bake/common/BakeError.h"
#include "bake/common/Fonts.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace vt::bake {

Canvas::Canvas(cairo_surface_t* adopted)
    : _context(cairo_create(adopted), &cairo_destroy)
{
    // cairo_create took a reference of its own, so giving up this one leaves the context as sole
    // owner. Without it the surface would never be freed.
    cairo_surface_destroy(adopted);
    if (const cairo_status_t status = cairo_status(context()); status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(cairo_status_to_string(status));
}

Canvas::Canvas(int width, int height)
    : Canvas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height))
{
}

Canvas Canvas::readPng(const Path& file)
{
    try {
        const Canvas decoded(cairo_image_surface_create_from_png(file.c_str()));
        // A file without transparency is decoded to another pixel format.
        return decoded.cropped({0, 0, decoded.width(), decoded.height()});
    } catch (const std::runtime_error& error) {
        // A failed decode gives a surface in an error state, which the constructor turns into an
        // exception; here the message gains the file's name.
        throw BakeError(file, error.what());
    }
}

int Canvas::width() const
{
    return cairo_image_surface_get_width(surface());
}

int Canvas::height() const
{
    return cairo_image_surface_get_height(surface());
}

void Canvas::setColour(const Colour& colour)
{
    cairo_set_source_rgba(context(), colour.red, colour.green, colour.blue, colour.alpha);
}

void Canvas::fill(const Colour& colour)
{
    setColour(colour);
    cairo_paint(context());
}

void Canvas::fill(const Rect& box, const Colour& colour)
{
    setColour(colour);
    cairo_rectangle(context(), box.x, box.y, box.width, box.height);
    cairo_fill(context());
}

void Canvas::draw(const Canvas& picture, Point topLeft, double scale)
{
    const SavedState saved(*this);
    // Translating before scaling keeps topLeft in the target's units: with x = 10 and scale 2 the
    // picture starts at 10, not at 20.
    cairo_translate(context(), topLeft.x, topLeft.y);
    cairo_scale(context(), scale, scale);
    cairo_set_source_surface(context(), picture.surface(), 0, 0);
    cairo_paint(context());
}

void Canvas::selectFont(double size)
{
    cairo_select_font_face(context(), BODY_FACE.family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(context(), size);
}

void Canvas::write(const std::string& text, Point start, double size, const Colour& colour)
{
    selectFont(size);
    setColour(colour);
    cairo_move_to(context(), start.x, start.y);
    cairo_show_text(context(), text.c_str());
    // Showing text leaves a current point behind its last glyph; clearing it keeps later paths
    // from continuing there.
    cairo_new_path(context());
}

double Canvas::widthOf(const std::string& text, double size)
{
    selectFont(size);
    cairo_text_extents_t extents;
    cairo_text_extents(context(), text.c_str(), &extents);
    // The advance, unlike the ink's width, also counts the space round the glyphs, such as a
    // trailing blank.
    return extents.x_advance;
}

PixelBox Canvas::inkBox() const
{
    const int columns = width();
    const int rows = height();
    // The pointer runs through all rows without a jump, which relies on rows of exactly four bytes
    // per pixel, as Cairo lays out ARGB32.
    const char* next = bytes().data();
    int left = columns;
    int top = rows;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x, next += sizeof(std::uint32_t)) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, next, sizeof pixel);
            // Colours are premultiplied, so a fully transparent pixel is zero in all its
            // components.
            if (pixel == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    // Both edges are inclusive, hence the added one: ink in columns 3 to 7 gives x = 3 and width
    // 5. Without ink, right is still -1.
    return right < 0 ? PixelBox{0, 0, 1, 1} : PixelBox{left, top, right - left + 1, bottom - top + 1};
}

Canvas Canvas::cropped(const PixelBox& box) const
{
    Canvas part(box.width, box.height);
    // A box at (3, 2) draws the whole picture at (-3, -2), so that its pixel (3, 2) lands at the
    // origin and the new canvas cuts off the rest.
    part.draw(*this, {-static_cast<double>(box.x), -static_cast<double>(box.y)});
    return part;
}

std::string_view Canvas::bytes() const
{
    // Pending drawing must reach the memory before it is read. The view points into the surface,
    // so it must not outlive the canvas.
    cairo_surface_flush(surface());
    const auto size = static_cast<std::size_t>(cairo_image_surface_get_stride(surface())) * height();
    return {reinterpret_cast<const char*>(cairo_image_surface_get_data(surface())), size};
}

} // namespace vt::bake
