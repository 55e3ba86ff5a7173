/*
 * Renders drawings at a fixed number of pixels per level unit and copies parts of them onto one
 * another. A swatch takes its sizes and boxes in level units and turns them into pixels itself.
 * Swatches reads and renders a drawing on first request, then hands out that same picture by
 * reference.
 */
#include "bake/rooms/Swatches.h"

#include "bake/common/Svg.h"
#include "bake/rooms/RoomStyle.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"

#include <algorithm>
#include <cmath>

namespace vt::bake {

Swatch Swatch::blank(double width, double height)
{
    const auto pixels = [](double units) { return std::max(1, roundToInt(units * PIXELS_PER_UNIT)); };
    return {Canvas(pixels(width), pixels(height))};
}

void Swatch::copyTo(Swatch& target, const Rect& part, const Rect& box) const
{
    const Rect from = part.scaled(PIXELS_PER_UNIT);
    const Rect to = box.scaled(PIXELS_PER_UNIT);
    // On whole pixels, so that neighbouring copies leave no seam.
    const Point corner{std::round(to.x), std::round(to.y)};
    const Point size = Point{std::round(to.right()), std::round(to.bottom())} - corner;
    // A box from 10.1 to 10.2 units becomes pixels 20.2 to 20.4, rounds to no width and is
    // skipped.
    if (size.x < 1 || size.y < 1)
        return;

    cairo_t* context = target.picture.context();
    const SavedState saved(target.picture);
    cairo_translate(context, corner.x, corner.y);
    // From here one unit is one source pixel, so the offset and the rectangle below are in source
    // pixels.
    cairo_scale(context, size.x / from.width, size.y / from.height);
    cairo_set_source_surface(context, picture.surface(), -from.x, -from.y);
    cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
    cairo_rectangle(context, 0, 0, from.width, from.height);
    cairo_fill(context);
}

Swatches::Swatches(Task& task)
    : _task(task)
{
}

const Swatch& Swatches::get(const std::string& art, const std::string& colour)
{
    if (const auto found = _rendered.find(art + colour); found != _rendered.end())
        return found->second;

    const Path file = ROOM_ART / (art + ".svg");
    std::string text = _task.read(file);
    if (!colour.empty()) {
        Colour::parse(colour);
        text = replaceFirst(text, "<svg", "<svg style=\"color:" + colour + "\"");
    }
    Swatch swatch{Svg::parse(_task, text, file).render(Swatch::PIXELS_PER_UNIT)};
    // Map entries do not move, so references handed out earlier survive later additions.
    return _rendered.emplace(art + colour, std::move(swatch)).first->second;
}

} // namespace vt::bake
