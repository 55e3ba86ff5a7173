/*
 * Reads SVG shapes and paths into runs of cubic curves, changes their points and writes them back
 * as path data. Lines and quadratics are raised to cubics as they are added, so a run holds one
 * starting point and three more for each curve, and subdivided and pathData rely on that.
 * SvgScanner feeds both the path and the transform parser and only moves forward, so the order of
 * its calls decides what is read. Subdivide before a warp that is not affine, because warping
 * moves the control points alone.
 */
#include "bake/cast/Contour.h"

#include "platform/base/DataError.h"
#include "platform/base/Numbers.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

namespace vt::bake {

namespace {

/// How far towards the corner the control points of a quarter circle lie.
constexpr double QUARTER_CIRCLE_PULL = 0.5523;

/// Takes the words and numbers of an SVG attribute from its front.
class SvgScanner {
public:
    explicit SvgScanner(std::string_view text)
        : _rest(text)
    {
    }

    // Also moves past separators, so it is more than a query: the other tests and number rely on
    // it to reach the next token. When only separators remain, the search finds nothing and min
    // turns that into the whole length, which empties the rest.
    bool atEnd()
    {
        _rest.remove_prefix(std::min(_rest.find_first_not_of(" ,()\t\r\n"), _rest.size()));
        return _rest.empty();
    }

    bool atLetter() { return !atEnd() && std::isalpha(static_cast<unsigned char>(_rest.front())) != 0; }
    bool atNumber() { return !atEnd() && !atLetter(); }
    char letter() { return take(1).front(); }
    // The name reaches up to its bracket, which stays behind for atEnd to skip. Leading separators
    // must already be gone.
    std::string_view functionName() { return take(std::min(_rest.find('('), _rest.size())); }

    double number()
    {
        double value = 0;
        atEnd();
        // from_chars stops at the first character that cannot belong to the number, so 10-5 gives
        // 10 and then -5.
        const auto result = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
        if (result.ec != std::errc())
            throw DataError("A number is missing before \"" + std::string(_rest) + "\"");
        take(static_cast<std::size_t>(result.ptr - _rest.data()));
        return value;
    }

    double numberOr(double fallback) { return atNumber() ? number() : fallback; }
    // Braces evaluate from left to right, so x is read before y.
    Point point() { return {number(), number()}; }

private:
    std::string_view take(std::size_t count)
    {
        const std::string_view taken = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return taken;
    }

    std::string_view _rest;
};

using Cubic = std::array<Point, 4>;

/// Appends the curve's last three points, halving it until the parts are short enough.
void appendInParts(std::vector<Point>& points, const Cubic& curve, double longest)
{
    const auto& [start, first, second, end] = curve;
    // The way along the control points is never shorter than the curve, so this test errs towards
    // more parts. The limit must be above zero, or the halving would not end.
    if ((first - start).length() + (second - first).length() + (end - second).length() <= longest) {
        points.insert(points.end(), {first, second, end});
        return;
    }
    // The curve's point halfway: x values 0, 0, 8 and 8 give (0 + 24 + 8) / 8 = 4. Both halves
    // share it, and the first half is appended first to keep the points in order.
    const Point middle = (start + (first + second) * 3 + end) * 0.125;
    appendInParts(points, {start, (start + first) * 0.5, (start + first * 2 + second) * 0.25, middle}, longest);
    appendInParts(points, {middle, (first + second * 2 + end) * 0.25, (second + end) * 0.5, end}, longest);
}

Matrix readTransformStep(SvgScanner& scanner)
{
    const std::string_view name = scanner.functionName();
    const double first = scanner.number();
    if (name == "translate")
        return Matrix::translation(first, scanner.numberOr(0));
    // One number scales both axes, while a translate with one number leaves y alone.
    if (name == "scale")
        return Matrix::scaling(first, scanner.numberOr(first));
    if (name != "rotate")
        throw DataError("A figure cannot use the transform " + std::string(name));
    const Point pivot = scanner.atNumber() ? scanner.point() : Point{};
    // The pivot is moved to the origin, the turn is made there, and the pivot is moved back.
    return Matrix::translation(-pivot.x, -pivot.y)
        .then(Matrix::rotation(first * std::numbers::pi / 180))
        .then(Matrix::translation(pivot.x, pivot.y));
}

} // namespace

Contour Contour::parse(std::string_view pathData)
{
    Contour contour;
    SvgScanner scanner(pathData);
    char command = 0;
    while (!scanner.atEnd()) {
        // Without a new letter the last command repeats, so L 1 2 3 4 draws two lines. A number at
        // the very start or after Z finds command 0 and is refused.
        if (scanner.atLetter())
            command = scanner.letter();
        const bool isRelative = std::islower(static_cast<unsigned char>(command)) != 0;
        // Taken once for each command, so the control points and the end of a relative curve all
        // count from where the curve starts. A relative first move counts from zero, as there is
        // no pen yet.
        const Point origin = isRelative && !contour.isEmpty() ? contour.pen() : Point{};
        const auto next = [&] { return origin + scanner.point(); };
        switch (std::toupper(static_cast<unsigned char>(command))) {
        case 'M':
            contour.moveTo(next());
            // Further pairs after a move are lines: m 1 1 2 0 draws from (1, 1) to (3, 1).
            command = isRelative ? 'l' : 'L';
            break;
        case 'L': contour.lineTo(next()); break;
        case 'H': contour.lineTo({origin.x + scanner.number(), contour.pen().y}); break;
        case 'V': contour.lineTo({contour.pen().x, origin.y + scanner.number()}); break;
        case 'Q': {
            // Read in a statement of its own, because C++ does not fix the order in which function
            // arguments are evaluated.
            const Point control = next();
            contour.quadraticTo(control, next());
            break;
        }
        case 'C':
        case 'S': {
            const Point first = command == 'C' || command == 'c' ? next() : contour.mirroredControl();
            const Point second = next();
            contour.cubicTo(first, second, next());
            break;
        }
        case 'Z':
            contour.close();
            command = 0;
            break;
        default: throw DataError("A figure cannot use the path \"" + std::string(pathData) + "\"");
        }
    }
    return contour;
}

Contour Contour::ellipse(Point centre, Point radii)
{
    // A box two units wide with corner radius 1 has no straight sides left, so it is a circle of
    // four curves around zero, which the warp stretches and moves.
    const Contour circle = box({-1, -1, 2, 2}, 1);
    return circle.warped([&](Point point) { return centre + Point{point.x * radii.x, point.y * radii.y}; });
}

Contour Contour::box(const Rect& rect, double cornerRadius)
{
    const std::array<Point, 4> corners{
        {rect.topLeft(), {rect.right(), rect.y}, {rect.right(), rect.bottom()}, {rect.x, rect.bottom()}}};
    // Each heading is the direction in which the outline leaves the corner of the same index,
    // clockwise on the screen.
    const std::array<Point, 4> headings{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
    Contour contour;
    contour.moveTo(corners[0] + headings[0] * cornerRadius);
    for (std::size_t side = 0; side < corners.size(); ++side) {
        const std::size_t next = (side + 1) % corners.size();
        const Point straightEnd = corners[next] - headings[side] * cornerRadius;
        // Skipped where the corners use up the whole side, as in a circle, so that no edge of zero
        // length is added.
        if (straightEnd != contour.pen())
            contour.lineTo(straightEnd);
        contour.cornerTo(corners[next], corners[next] + headings[next] * cornerRadius);
    }
    contour.close();
    return contour;
}

Rect Contour::bounds() const
{
    // Starts from a real point, since starting from zero would stretch the box to the origin. An
    // empty contour throws in pen.
    Point least = pen();
    Point most = least;
    for (const Run& run : _runs) {
        for (const Point point : run.points) {
            least = {std::min(least.x, point.x), std::min(least.y, point.y)};
            most = {std::max(most.x, point.x), std::max(most.y, point.y)};
        }
    }
    return {least.x, least.y, most.x - least.x, most.y - least.y};
}

Contour Contour::subdivided(double longestCurve) const
{
    Contour result = *this;
    for (Run& run : result._runs) {
        std::vector<Point> points{run.points.front()};
        // Each curve starts at the last point appended. The braces copy it into a Cubic, so the
        // vector may grow without disturbing it.
        for (std::size_t at = 1; at < run.points.size(); at += 3)
            appendInParts(points, {points.back(), run.points[at], run.points[at + 1], run.points[at + 2]},
                          longestCurve);
        run.points = std::move(points);
    }
    return result;
}

Contour Contour::warped(const Warp& warp) const
{
    Contour result = *this;
    for (Run& run : result._runs)
        std::ranges::transform(run.points, run.points.begin(), warp);
    return result;
}

std::string Contour::pathData() const
{
    std::string data;
    for (const Run& run : _runs) {
        for (std::size_t at = 0; at < run.points.size(); ++at) {
            // The index picks M for the first point and C for the second; the rest follow that
            // same C after a space.
            data += at > 1 ? ' ' : "MC"[at];
            data += coordinateText(run.points[at].x) + ' ' + coordinateText(run.points[at].y);
        }
        if (run.isClosed)
            data += 'Z';
    }
    return data;
}

void Contour::quadraticTo(Point control, Point end)
{
    // Raises the degree without changing the curve. A line from 0 to 9 arrives with control 4.5,
    // which gives 3 and 6.
    cubicTo((pen() + control * 2) * (1.0 / 3), (end + control * 2) * (1.0 / 3), end);
}

void Contour::cubicTo(Point first, Point second, Point end)
{
    if (isEmpty())
        throw DataError("A path must begin with a move");
    _runs.back().points.insert(_runs.back().points.end(), {first, second, end});
}

void Contour::cornerTo(Point corner, Point end)
{
    cubicTo(pen() + (corner - pen()) * QUARTER_CIRCLE_PULL, end + (corner - end) * QUARTER_CIRCLE_PULL, end);
}

void Contour::close()
{
    // The closing edge becomes a curve of its own, or it would stay straight on a bent limb.
    if (const Point end = pen(); end != _runs.back().points.front())
        lineTo(_runs.back().points.front());
    _runs.back().isClosed = true;
}

Point Contour::pen() const
{
    if (isEmpty())
        throw DataError("A path must begin with a move");
    return _runs.back().points.back();
}

Point Contour::mirroredControl() const
{
    const Point end = pen();
    const std::vector<Point>& points = _runs.back().points;
    // The last control point is mirrored through the end: end (10, 0) and control (8, 1) give (12,
    // -1). Straight after a move there is none, so the pen itself serves.
    return points.size() < 2 ? end : end * 2 - points[points.size() - 2];
}

std::string coordinateText(double value)
{
    return numberText(roundToInt(value * 100) / 100.0);
}

Matrix parseSvgTransform(std::string_view text)
{
    Matrix matrix;
    // Each new step is put before those already read, so the last one written acts on a point
    // first: translate(10) scale(2) takes x = 1 to 2 and then to 12.
    for (SvgScanner scanner(text); !scanner.atEnd();)
        matrix = readTransformStep(scanner).then(matrix);
    return matrix;
}

} // namespace vt::bake
