#pragma once

#include "platform/base/Geometry.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vt::bake {

/// Says where a point of a drawing goes.
using Warp = std::function<Point(Point)>;

/// The shape of one SVG element as runs of cubic curves, which can be bent as well as moved.
class Contour {
public:
    /// Reads SVG path data, arcs excepted. Throws DataError.
    static Contour parse(std::string_view pathData);
    static Contour ellipse(Point centre, Point radii);
    static Contour box(const Rect& rect, double cornerRadius);

    bool isEmpty() const { return _runs.empty(); }

    /// The box around the control points.
    Rect bounds() const;

    /// The same shape in curves no longer than the given length, so that it follows a warp that is not affine.
    Contour subdivided(double longestCurve) const;
    Contour warped(const Warp& warp) const;

    std::string pathData() const;

private:
    /// A starting point followed by three points for each curve.
    struct Run {
        std::vector<Point> points;
        bool isClosed = false;
    };

    void moveTo(Point point) { _runs.push_back({{point}}); }
    void lineTo(Point end) { quadraticTo((pen() + end) * 0.5, end); }
    void quadraticTo(Point control, Point end);
    void cubicTo(Point first, Point second, Point end);
    void cornerTo(Point corner, Point end);
    void close();
    Point pen() const;
    Point mirroredControl() const;

    std::vector<Run> _runs;
};

/// A coordinate as short text, exact to a hundredth of a pixel.
std::string coordinateText(double value);

/// Reads the value of an SVG transform attribute made of translate, scale and rotate. Throws DataError.
Matrix parseSvgTransform(std::string_view text);

} // namespace vt::bake
