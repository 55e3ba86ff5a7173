#pragma once

#include "platform/base/Geometry.h"
#include "platform/data/Xml.h"

namespace vt {

/// Reads the attributes of one element of the level data. A missing or empty attribute gives zero or nothing; a
/// malformed one throws a DataError that says which element it is.
class ElementReader {
public:
    explicit ElementReader(const Xml& element);

    const std::string& text(std::string_view name) const { return _element.attribute(name); }
    bool flag(std::string_view name) const { return text(name) == "y"; }
    double real(std::string_view name) const;
    int integer(std::string_view name, int fallback = 0) const;

    /// Exactly `count` of them, separated by commas, or none.
    std::vector<int> integers(std::string_view name, std::size_t count) const;

    // Points and rectangles are in whole numbers.
    Point point(std::string_view name) const;
    Point point(std::string_view xName, std::string_view yName) const;
    std::optional<Rect> rectangle(std::string_view name) const;
    /// From x, y, w and h.
    Rect area() const;

    /// "dx,dy|dx,dy".
    std::vector<Point> legs(std::string_view name) const;

    [[noreturn]] void fail(const std::string& reason) const;

private:
    std::vector<double> numbers(std::string_view name, std::string_view list, std::size_t count) const;

    const Xml& _element;
};

} // namespace vt
