#pragma once

#include <optional>

namespace vt {

/// A position or a displacement in a plane; y grows downwards.
struct Point {
    double x = 0;
    double y = 0;

    double length() const;

    friend bool operator==(const Point&, const Point&) = default;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator-(Point a) { return {-a.x, -a.y}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

/// An upright rectangle given by its top-left corner and its size.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return !(width > 0 && height > 0); }

    /// The left and top edges belong to the rectangle, the right and bottom ones do not.
    bool contains(Point point) const;

    Rect translated(Point offset) const { return {x + offset.x, y + offset.y, width, height}; }
    Rect scaled(double factor) const { return {x * factor, y * factor, width * factor, height * factor}; }
    Rect inflated(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

    /// The box around both; an empty rectangle adds nothing.
    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;
    /// Whether the two share any area, as a non-empty intersection does, without making it. A rectangle with a
    /// coordinate that is not a number overlaps nothing.
    bool overlaps(const Rect& other) const
    {
        return x < right() && other.x < other.right() && x < other.right() && other.x < right() && y < bottom()
               && other.y < other.bottom() && y < other.bottom() && other.y < bottom();
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double radians);

    Point map(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }

    /// The upright box around the mapped rectangle.
    Rect map(const Rect& rect) const;

    /// This transform followed by the other.
    Matrix then(const Matrix& other) const;

    /// None for a transform that flattens the plane.
    std::optional<Matrix> inverted() const;

    friend bool operator==(const Matrix&, const Matrix&) = default;
};

} // namespace vt
