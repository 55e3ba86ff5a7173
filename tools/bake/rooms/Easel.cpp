/*
 * Paints a room in perspective on one dense canvas, from which the backgrounds of both densities
 * are taken. Places are given in level units with a height above the floor; project turns them
 * into canvas pixels, and scaleAt gives the pixels per unit at a depth. Shapes are traced as a
 * path on the canvas and then filled or stroked, which uses the path up. Textured shapes are first
 * painted in strips on a canvas of their own, which then serves as the paint for the path.
 */
#include "bake/rooms/Easel.h"

#include "platform/base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace vt::bake {

namespace {

// A room is painted at density 2; halving that gives density 1 its smooth edges.
constexpr int PAINTING_DENSITY = 2;
constexpr Point REFERENCE_SCENE{960, 550};
// Measured on the dense canvas, so it is 1.2 pixels in the plain background. It does not shrink
// with depth.
constexpr double OUTLINE_PIXELS = 2.4;

/// Lines into the depth are very slightly curved on screen.
constexpr int PIECES_OF_AN_EDGE = 8;

Projection projectionAt(const LevelData& level, int density)
{
    return {level, REFERENCE_SCENE.x * density, REFERENCE_SCENE.y * density, density};
}

/// The dense background lies a few rows higher than twice the plain one.
int rowsAboveDenseBackground(const LevelData& level)
{
    const auto nearEdgeRow = [&](int density) {
        const Projection projection = projectionAt(level, density);
        return (projection.position2Dto3D({0, static_cast<double>(level.height)}) - projection.backgroundOrigin()).y;
    };
    // If the near edge lies at row 500 in the plain background and at 997 in the dense one, this
    // gives 1000 - 997 = 3 rows.
    return roundToInt(nearEdgeRow(1) * PAINTING_DENSITY - nearEdgeRow(PAINTING_DENSITY));
}

/// The value between `low` and `high` at which a function that only rises or only falls meets the target.
template <class Function>
double solve(Function function, double target, double low, double high)
{
    // Halves the range 24 times, which leaves less than a ten-millionth of it. A target outside
    // the function's values leads to the nearer end of the range, not to an error.
    const bool rises = function(high) > function(low);
    for (int step = 0; step < 24; ++step) {
        const double middle = (low + high) / 2;
        ((function(middle) < target) == rises ? low : high) = middle;
    }
    return low;
}

/// Fills a box of the canvas with the swatch. Its pixel `texel` lands on `pixel`, and its axes on `across` and `down`.
void paintMapped(Canvas& canvas, const Rect& box, const Swatch& swatch, cairo_extend_t extend, Point texel, Point pixel,
                 Point across, Point down)
{
    // Cairo wants the way from canvas to picture, so the matrix is built from picture to canvas
    // and inverted. With texel (0, 5) on pixel (100, 200), across (2, 0) and down (0, 3), the
    // texel (1, 6) lands on (102, 203). Axes that span no area have no inverse, and nothing is
    // painted.
    const Matrix axes{across.x, across.y, down.x, down.y, pixel.x, pixel.y};
    const std::optional<Matrix> inverse = Matrix::translation(-texel.x, -texel.y).then(axes).inverted();
    if (!inverse)
        return;
    cairo_t* context = canvas.context();
    const cairo_matrix_t matrix{inverse->a, inverse->b, inverse->c, inverse->d, inverse->tx, inverse->ty};
    cairo_set_source_surface(context, swatch.picture.surface(), 0, 0);
    cairo_pattern_set_matrix(cairo_get_source(context), &matrix);
    cairo_pattern_set_extend(cairo_get_source(context), extend);
    cairo_rectangle(context, box.x, box.y, box.width, box.height);
    cairo_fill(context);
}

} // namespace

// The canvas is as wide as the level and its scrolling range together. Its height uses _extraRows,
// which must therefore be initialised before _canvas.
Easel::Easel(const LevelData& level)
    : _projection(projectionAt(level, PAINTING_DENSITY))
    , _extraRows(rowsAboveDenseBackground(level))
    , _canvas((level.width + roundToInt(level.scrollMax - level.scrollMin)) * PAINTING_DENSITY,
              roundToInt(REFERENCE_SCENE.y) * PAINTING_DENSITY + _extraRows)
{
    cairo_set_line_cap(_canvas.context(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(_canvas.context(), CAIRO_LINE_JOIN_ROUND);
}

Canvas Easel::background(int density) const
{
    // With 3 extra rows the canvas has 1103. The dense background is rows 3 to 1102, and the plain
    // one is rows 0 to 1099 halved, so the near edge comes out at the right row in both.
    const int rows = _canvas.height() - _extraRows;
    if (density == PAINTING_DENSITY)
        return _canvas.cropped({0, _extraRows, _canvas.width(), rows});
    Canvas plain(_canvas.width() / PAINTING_DENSITY, rows / PAINTING_DENSITY);
    plain.draw(_canvas, {}, 1.0 / PAINTING_DENSITY);
    return plain;
}

Point Easel::project(Point place, double height) const
{
    // The extra rows shift everything down, which puts the near edge at exactly twice its plain
    // row. Height moves a point up by the scale at its depth.
    return _projection.position2Dto3D(place) - _projection.backgroundOrigin()
           + Point{0, _extraRows - height * scaleAt(place.y)};
}

double Easel::scaleAt(double y) const
{
    return _projection.w2Dto3D(1, _projection.trueLevelH() - y);
}

void Easel::traceEdge(Point from, Point to, double height)
{
    for (int piece = 0; piece <= PIECES_OF_AN_EDGE; ++piece) {
        const Point pixel = project(from + (to - from) * (static_cast<double>(piece) / PIECES_OF_AN_EDGE), height);
        // Without a current point, Cairo takes the first of these as a move, so an edge can start
        // a path or continue one.
        cairo_line_to(_canvas.context(), pixel.x, pixel.y);
    }
}

void Easel::traceAreas(const std::vector<Rect>& areas, double height)
{
    for (const Rect& area : areas) {
        // Ends the previous area's outline, so that no line joins the two. Down the left side and
        // up the right, only the sides need pieces; the edges across lie at one depth and are
        // drawn straight.
        cairo_new_sub_path(_canvas.context());
        traceEdge(area.topLeft(), {area.x, area.bottom()}, height);
        traceEdge({area.right(), area.bottom()}, {area.right(), area.y}, height);
        cairo_close_path(_canvas.context());
    }
}

template <class PaintStrips>
void Easel::fillWithStrips(PaintStrips paintStrips)
{
    // Filling the path from a finished picture smooths only its outline. Strips painted straight
    // onto the room could show seams.
    cairo_t* context = _canvas.context();
    Point least;
    Point most;
    cairo_path_extents(context, &least.x, &least.y, &most.x, &most.y);
    const Rect whole{0, 0, static_cast<double>(_canvas.width()), static_cast<double>(_canvas.height())};
    const Point corner{std::floor(least.x), std::floor(least.y)};
    // Rounded outwards and cut to the canvas: a path from 10.3 to 20.6 gets a box from 10 to 21,
    // 11 pixels wide.
    const Rect box =
        whole.intersected({corner.x, corner.y, std::ceil(most.x) - corner.x, std::ceil(most.y) - corner.y});
    if (box.isEmpty()) {
        // The path must go even when nothing is visible, or it would be part of the next fill.
        cairo_new_path(context);
        return;
    }
    Canvas strips(roundToInt(box.width), roundToInt(box.height));
    // Lets the strips be painted in the coordinates of the whole canvas.
    cairo_translate(strips.context(), -box.x, -box.y);
    paintStrips(strips, box);
    cairo_set_source_surface(context, strips.surface(), box.x, box.y);
    cairo_fill(context);
}

void Easel::fill(const std::vector<Rect>& areas, double height, const Colour& colour)
{
    traceAreas(areas, height);
    _canvas.setColour(colour);
    cairo_fill(_canvas.context());
}

double Easel::yAtRow(double row, double height, const Rect& within) const
{
    // The box is rounded outwards, so the middle of its first or last row can lie just outside the
    // areas. The slack lets such a row find its own depth.
    constexpr double SLACK = 20;
    return solve([&](double y) { return project({0, y}, height).y; }, row, within.y - SLACK, within.bottom() + SLACK);
}

// Perspective is beyond Cairo's transforms, but along one row of pixels a level surface is merely stretched.
void Easel::cover(const std::vector<Rect>& areas, double height, const Swatch& swatch, const Rect& span)
{
    Rect bounds;
    for (const Rect& area : areas)
        bounds = bounds.united(area);
    // A swatch that spans exactly these areas is shown once, and padding keeps its opposite edges
    // from bleeding into each other. Otherwise it is a tile the size of the span.
    const cairo_extend_t extend = bounds == span ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_REPEAT;
    const Point texelSize{span.width / swatch.picture.width(), span.height / swatch.picture.height()};

    traceAreas(areas, height);
    fillWithStrips([&](Canvas& strips, const Rect& box) {
        for (int index = 0; index < strips.height(); ++index) {
            const double row = box.y + index;
            const double y = yAtRow(row + 0.5, height, bounds);
            const Point pixel = project({span.x, y}, height);
            // Each row is anchored at the depth of its middle. With texels of 0.5 units, a depth
            // 10 units past the span's top shows row 20 of the swatch.
            paintMapped(strips, {box.x, row, box.width, 1}, swatch, extend, {0, (y - span.y) / texelSize.y}, pixel,
                        {texelSize.x * scaleAt(y), 0}, {0, project({span.x, y + texelSize.y}, height).y - pixel.y});
        }
    });
}

// Likewise a face is merely stretched along one column of pixels, and one that looks at the viewer is so as a whole.
void Easel::raise(Point from, Point to, double low, double high, const Swatch& swatch)
{
    const double texels = swatch.picture.width();
    // The mapping is anchored halfway up the face. The swatch's bottom edge stands at height 0: in
    // a swatch 100 units high, a face from 20 to 60 has its middle 60 units below the top.
    const double middle = (low + high) / 2;
    const auto pixelAt = [&](double texel) { return project(from + (to - from) * (texel / texels), middle); };
    const auto paintAround = [&](Canvas& strips, const Rect& box, double texel) {
        const double y = std::lerp(from.y, to.y, texel / texels);
        paintMapped(strips, box, swatch, CAIRO_EXTEND_PAD,
                    {texel, (swatch.height() - middle) * Swatch::PIXELS_PER_UNIT}, pixelAt(texel),
                    pixelAt(texel + 1) - pixelAt(texel), {0, scaleAt(y) / Swatch::PIXELS_PER_UNIT});
    };

    // Seen edge on, a face shows nothing.
    if (std::abs(pixelAt(texels).x - pixelAt(0).x) < 1)
        return;
    traceEdge(from, to, low);
    traceEdge(to, from, high);
    fillWithStrips([&](Canvas& strips, const Rect& box) {
        // At one depth the scale is the same everywhere, so a single mapping fits the whole box.
        if (from.y == to.y) {
            paintAround(strips, box, 0);
            return;
        }
        for (int index = 0; index < strips.width(); ++index) {
            const double column = box.x + index;
            const double texel = solve([&](double along) { return pixelAt(along).x; }, column + 0.5, 0, texels);
            // The strip only has to cover the face, as the path trims it. For a face 40 units high
            // with its middle at row 300 it runs from 300 - 80 - 8 = 212 down to 388. That is
            // enough while a unit takes no more than 4 pixels.
            const double top = pixelAt(texel).y - (high - low) * PAINTING_DENSITY - 8;
            paintAround(strips, {column, std::floor(top), 1, std::ceil(2 * (pixelAt(texel).y - top))}, texel);
        }
    });
}

void Easel::stand(const Swatch& swatch, Point place, double height, double size)
{
    // The place is the middle of the swatch's bottom edge. At a scale of 1.5, a swatch of 40 by 60
    // units starts 30 pixels to the left of it and 90 above.
    const double scale = scaleAt(place.y) * size;
    _canvas.draw(swatch.picture, project(place, height) - Point{swatch.width() / 2, swatch.height()} * scale,
                 scale / Swatch::PIXELS_PER_UNIT);
}

void Easel::line(Point from, double fromHeight, Point to, double toHeight, const Colour& colour)
{
    traceEdge(from, to, fromHeight);
    // All points of this edge are the same, so it adds one upright stroke at `to`. A level line
    // has equal heights, and an upright one has equal places.
    traceEdge(to, to, toHeight);
    _canvas.setColour(colour);
    cairo_set_line_width(_canvas.context(), OUTLINE_PIXELS);
    cairo_stroke(_canvas.context());
}

} // namespace vt::bake
