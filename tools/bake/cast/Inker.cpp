/*
 * Turns a tree of pieces into one SVG document, appending to a single string as it walks. draw
 * chooses between a plain path and drawFinished, which defines the shape once and reuses it by id
 * for outline, surfaces and clips. drawSurface paints a shape and then its children cut to it,
 * calling draw again, so finishes can nest. The light travels down as an argument and becomes a
 * change of colour only in paint. A group opened by beginClip must be closed by the caller.
 */
#include "bake/cast/Inker.h"

#include "bake/common/Colour.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vt::bake {

namespace {

/// Half of it is hidden under the fill, and so is the line wherever a bent limb folds over itself.
constexpr double OUTLINE_WIDTH = 2;

// The y axis of SVG points down, so two negative values mean left and up.
constexpr Point TOWARDS_LIGHT{-1, -0.55};
constexpr double SHADE_SHARE_OF_WIDTH = 0.2;
constexpr double WIDEST_SHADE = 3.6;
constexpr double HIGHLIGHT_SHARE_OF_SHADE = 0.42;

/// A change of colour for red, green and blue. The power deepens the hue, where scaling alone would grey it.
struct Tone {
    double power;
    std::array<double, 3> gain;
    std::array<double, 3> lift;
};

// In each channel of these tones gain and lift add up to at most 1, so levels from 0 to 1 stay
// within 255.
constexpr Tone OUTLINE_TONE{1.7, {0.56, 0.45, 0.47}, {0.06, 0.03, 0.06}};
constexpr Tone SHADE_TONE{1.25, {0.92, 0.86, 0.88}, {0.01, 0, 0.03}};
constexpr Tone HIGHLIGHT_TONE{0.85, {0.9, 0.9, 0.9}, {0.1, 0.095, 0.07}};

std::string toned(const std::string& colour, const Tone& tone)
{
    if (colour == "none")
        return colour;
    const Colour base = Colour::parse(colour);
    const std::array levels{base.red, base.green, base.blue};
    std::string text = "rgb(";
    for (std::size_t channel = 0; channel < levels.size(); ++channel) {
        // A full red level under SHADE_TONE becomes 0.92 + 0.01 = 0.93, written as 237.
        const double changed = std::pow(levels[channel], tone.power) * tone.gain[channel] + tone.lift[channel];
        text += std::to_string(roundToInt(changed * 255)) + (channel < 2 ? ',' : ')');
    }
    return text;
}

std::string attribute(const std::string& name, const std::string& value)
{
    return ' ' + name + "=\"" + value + '"';
}

std::string useOf(const std::string& id)
{
    // The tag stays open, for the caller to add attributes and close it.
    return "<use" + attribute("href", '#' + id);
}

} // namespace

std::string Inker::ink(const Piece& figure, const Rect& box)
{
    Inker inker;
    inker.draw(figure, Light::Plain);
    // The same size serves the page and the view box, so one unit of the figure is one pixel.
    const std::string width = numberText(box.width);
    const std::string height = numberText(box.height);
    return R"(<svg xmlns="http://www.w3.org/2000/svg")" + attribute("width", width) + attribute("height", height)
           + attribute("viewBox", join({numberText(box.x), numberText(box.y), width, height}, " "))
           + R"(><g stroke-linecap="round" stroke-linejoin="round">)" + inker._svg + "</g></svg>";
}

void Inker::draw(const Piece& piece, Light light)
{
    if (piece.shape.isEmpty()) {
        for (const Piece& child : piece.children)
            draw(child, light);
    } else if (piece.finish == Finish::Flat && piece.children.empty()) {
        paint("<path" + attribute("d", piece.shape.pathData()), piece.paint, light);
    } else {
        drawFinished(piece, light);
    }
}

void Inker::drawFinished(const Piece& piece, Light light)
{
    const std::string id = newId();
    _svg += "<defs><path" + attribute("id", id) + attribute("d", piece.shape.pathData()) + "/></defs>";
    // Painted before the surface, which then covers the inner half. The colour is already toned,
    // so Plain keeps it from being changed twice. Butt ends override the round ones of the outer
    // group, so the line does not run past the ends of an open shape.
    if (piece.finish != Finish::Flat)
        paint(useOf(id) + attribute("stroke-linecap", "butt"),
              {"none", toned(piece.paint.fill, OUTLINE_TONE), OUTLINE_WIDTH}, Light::Plain);
    if (piece.finish != Finish::Rounded) {
        drawSurface(piece, id, light);
        return;
    }

    // The shape is painted three times, each cut to a copy of itself that is moved towards the light or away from it.
    const Rect bounds = piece.shape.bounds();
    // A shape of 30 by 10 gets a shade of 2; one of 40 by 30 would get 6 and is held at 3.6.
    const double shade = std::min(std::min(bounds.width, bounds.height) * SHADE_SHARE_OF_WIDTH, WIDEST_SHADE);
    // A rounded piece sets its own lights and ignores the one it was given. With a shade of 2 the
    // bright layer's clip moves by (-2, -1.1), which leaves shade at the lower right. The plain
    // layer's clip lies (0.84, 0.46) the other way, which leaves a thin highlight at the upper
    // left. It is nested in the first, so both cut that layer and two groups are closed.
    drawSurface(piece, id, Light::Shaded);
    beginClip(id, TOWARDS_LIGHT * shade);
    drawSurface(piece, id, Light::Bright);
    beginClip(id, TOWARDS_LIGHT * (-shade * HIGHLIGHT_SHARE_OF_SHADE));
    drawSurface(piece, id, Light::Plain);
    _svg += "</g></g>";
}

void Inker::drawSurface(const Piece& piece, const std::string& id, Light light)
{
    paint(useOf(id), piece.paint, light);
    if (piece.children.empty())
        return;
    // No offset here: the children are cut to the shape itself, so nothing painted on it reaches
    // past its edge.
    beginClip(id, {});
    for (const Piece& child : piece.children)
        draw(child, light);
    _svg += "</g>";
}

void Inker::paint(const std::string& element, const Paint& paint, Light light)
{
    const auto lit = [light](const std::string& colour) {
        return light == Light::Plain ? colour : toned(colour, light == Light::Shaded ? SHADE_TONE : HIGHLIGHT_TONE);
    };
    _svg += element + attribute("fill", lit(paint.fill));
    if (paint.stroke != "none")
        _svg += attribute("stroke", lit(paint.stroke)) + attribute("stroke-width", coordinateText(paint.strokeWidth));
    if (paint.opacity < 1) {
        const std::string opacity = coordinateText(paint.opacity);
        _svg += attribute("fill-opacity", opacity) + attribute("stroke-opacity", opacity);
    }
    _svg += "/>";
}

void Inker::beginClip(const std::string& shapeId, Point offset)
{
    const std::string id = newId();
    _svg += "<clipPath" + attribute("id", id) + '>' + useOf(shapeId) + attribute("x", coordinateText(offset.x))
            + attribute("y", coordinateText(offset.y)) + "/></clipPath><g" + attribute("clip-path", "url(#" + id + ')')
            + '>';
}

std::string Inker::newId()
{
    // Shapes and clips share one count that starts anew with each Inker, so ids are unique within
    // one document only.
    return 'p' + std::to_string(++_idCount);
}

} // namespace vt::bake
