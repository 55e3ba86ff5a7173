/*
 * Computes with points, upright rectangles and affine transforms as plain values; nothing here
 * changes its operands. A rectangle whose width or height is not above zero counts as empty, and
 * union and intersection both rely on that test.
 */
#include "platform/base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace vt {

double Point::length() const
{
    return std::hypot(x, y);
}

bool Rect::contains(Point point) const
{
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

Rect Rect::united(const Rect& other) const
{
    // When both are empty, this rectangle comes back as it is, position included.
    if (other.isEmpty())
        return *this;
    if (isEmpty())
        return other;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const
{
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Rectangles that lie apart give a negative size here, which isEmpty() catches: spans 0 to 10
    // and 20 to 30 give a width of 10 - 20 = -10.
    const Rect overlap{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    return overlap.isEmpty() ? Rect{} : overlap;
}

Matrix Matrix::rotation(double radians)
{
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

Rect Matrix::map(const Rect& rect) const
{
    const Point origin = map(rect.topLeft());
    // The two edges leave the mapped corner as vectors, and a negative component pulls the box's
    // left or top back. A quarter turn of a 4 by 2 rectangle at the origin gives across (0, 4) and
    // down (-2, 0), so the box starts at x = -2 and measures 2 by 4.
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

// Order matters, because this translation goes through the other's linear part: translation(5, 0)
// then scaling(2, 2) ends with tx = 10, the reverse with tx = 5.
Matrix Matrix::then(const Matrix& other) const
{
    return {a * other.a + b * other.c,
            a * other.b + b * other.d,
            c * other.a + d * other.c,
            c * other.b + d * other.d,
            tx * other.a + ty * other.c + other.tx,
            tx * other.b + ty * other.d + other.ty};
}

std::optional<Matrix> Matrix::inverted() const
{
    const double determinant = a * d - b * c;
    // Refuses not only zero but also subnormal, infinite and NaN determinants, by which the
    // divisions below would overflow or lose their meaning.
    if (!std::isnormal(determinant))
        return std::nullopt;
    return Matrix{d / determinant,
                  -b / determinant,
                  -c / determinant,
                  a / determinant,
                  (c * ty - d * tx) / determinant,
                  (b * tx - a * ty) / determinant};
}

} // namespace vt
