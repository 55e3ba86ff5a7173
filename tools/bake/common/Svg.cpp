/*
 * Turns SVG text into a drawing that librsvg paints on a Cairo canvas. Loading goes through
 * parsing, which puts referenced drawings into the text before librsvg sees it and keeps the
 * handle and the size. Rendering makes a canvas of the right size and leaves the painting to draw.
 */
#include "bake/common/Svg.h"

#include "bake/common/SvgReferences.h"
#include "platform/base/Numbers.h"

#include <cmath>
#include <librsvg/rsvg.h>

namespace vt::bake {

struct Svg::Document {
    // Copies of an Svg share this handle, and the last one releases it.
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle{nullptr, &g_object_unref};
};

namespace {

[[noreturn]] void throwSvgError(const Path& origin, GError* error)
{
    const std::unique_ptr<GError, decltype(&g_error_free)> owner(error, &g_error_free);
    throw BakeError(origin, error ? error->message : "cannot be rendered");
}

} // namespace

Svg Svg::load(Task& task, const Path& file)
{
    return parse(task, task.read(file), file);
}

Svg Svg::parse(Task& task, std::string_view text, const Path& origin)
{
    std::string expanded;
    try {
        expanded = expandSvgReferences(task, text);
    } catch (const std::runtime_error& error) {
        throw BakeError(origin, error.what());
    }

    Svg svg;
    svg._origin = origin;
    svg._document = std::make_shared<Document>();
    GError* error = nullptr;
    auto& handle = svg._document->handle;
    handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(expanded.data()), expanded.size(), &error));
    if (!handle)
        throwSvgError(origin, error);
    // Drawing divides by the width and height, so a zero must be refused here.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &svg._size.x, &svg._size.y) || svg.width() <= 0
        || svg.height() <= 0)
        throw BakeError(origin, "has no width and height");
    return svg;
}

Canvas Svg::render(int density) const
{
    // Rounding before multiplying keeps the densities in step: a width of 10.2 gives 11 pixels at
    // density 1 and 22 at density 2, of which the drawing covers 20.4.
    Canvas canvas(truncate(std::ceil(width())) * density, truncate(std::ceil(height())) * density);
    draw(canvas, {0, 0, width() * density, height() * density});
    return canvas;
}

void Svg::draw(Canvas& canvas, const Rect& box) const
{
    const SavedState saved(canvas);
    cairo_translate(canvas.context(), box.x, box.y);
    cairo_scale(canvas.context(), box.width / width(), box.height / height());
    const RsvgRectangle viewport{0, 0, width(), height()};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(_document->handle.get(), canvas.context(), &viewport, &error))
        throwSvgError(_origin, error);
}

} // namespace vt::bake
