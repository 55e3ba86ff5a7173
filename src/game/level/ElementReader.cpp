/*
 * Turns the attribute text of one XML element into numbers, points, rectangles and routes. The
 * numeric readers check for empty text first and answer it with zero, a fallback or nothing. Other
 * text goes through numbers(), which insists on an exact count of values and ends in fail() when
 * it does not get it.
 */
#include "game/level/ElementReader.h"

#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"

namespace vt {

namespace {

Point wholePoint(int x, int y)
{
    return {static_cast<double>(x), static_cast<double>(y)};
}

Rect rectangleAt(Point corner, Point size)
{
    return {corner.x, corner.y, size.x, size.y};
}

} // namespace

// Only a reference is kept, so the element must outlive the reader.
ElementReader::ElementReader(const Xml& element)
    : _element(element)
{
}

double ElementReader::real(std::string_view name) const
{
    return text(name).empty() ? 0 : numbers(name, text(name), 1).front();
}

int ElementReader::integer(std::string_view name, int fallback) const
{
    // The fallback is for empty text only: malformed text still throws, and "2.9" gives 2.
    return text(name).empty() ? fallback : truncate(real(name));
}

std::vector<int> ElementReader::integers(std::string_view name, std::size_t count) const
{
    std::vector<int> values;
    if (!text(name).empty()) {
        for (const double value : numbers(name, text(name), count))
            values.push_back(truncate(value));
    }
    return values;
}

Point ElementReader::point(std::string_view name) const
{
    const std::vector<int> values = integers(name, 2);
    // Indexing is sound here because integers() gives either nothing or exactly the two values
    // asked for.
    return values.empty() ? Point{} : wholePoint(values[0], values[1]);
}

Point ElementReader::point(std::string_view xName, std::string_view yName) const
{
    return wholePoint(integer(xName), integer(yName));
}

std::optional<Rect> ElementReader::rectangle(std::string_view name) const
{
    const std::vector<int> values = integers(name, 4);
    if (values.empty())
        return std::nullopt;
    return rectangleAt(wholePoint(values[0], values[1]), wholePoint(values[2], values[3]));
}

Rect ElementReader::area() const
{
    return rectangleAt(point("x", "y"), point("w", "h"));
}

std::vector<Point> ElementReader::legs(std::string_view name) const
{
    std::vector<Point> legs;
    if (!text(name).empty()) {
        // "3,0|0,5.5" becomes (3, 0) and (0, 5.5): unlike the points, legs keep their fractions.
        for (const std::string& leg : split(text(name), '|')) {
            const std::vector<double> move = numbers(name, leg, 2);
            legs.push_back({move[0], move[1]});
        }
    }
    return legs;
}

void ElementReader::fail(const std::string& reason) const
{
    std::string tag = "<" + _element.name();
    // Only the attributes that the element has are quoted, to help find it in the data.
    for (const char* name : {"linkage", "id", "x", "y"}) {
        if (_element.hasAttribute(name))
            tag += std::string(" ") + name + "=\"" + text(name) + "\"";
    }
    throw DataError(tag + "> " + reason);
}

std::vector<double> ElementReader::numbers(std::string_view name, std::string_view list, std::size_t count) const
{
    const std::vector<std::string> pieces = split(list, ',');
    std::vector<double> values;
    for (const std::string& piece : pieces) {
        if (const std::optional<double> value = parseNumber(piece))
            values.push_back(*value);
    }
    // Both counts matter: "1,2,3" has too many pieces for a pair, while "1,x" has two pieces but
    // only one number. The message quotes the whole attribute, even when a single leg of a route
    // is at fault.
    if (pieces.size() != count || values.size() != count)
        fail("has a malformed " + std::string(name) + " \"" + text(name) + "\"");
    return values;
}

} // namespace vt
