/*
 * Turns the XML of a drawing into trees of Piece, one for each view, with transforms, colours and
 * references already worked out. readPiece walks the elements and hands each child a copy of
 * Inheritance, so styles and transforms flow down but not across to a sibling. A use element goes
 * through readReference, which finds its target by id and reads it as if it stood there. Shapes
 * end up in the coordinates of the view, so whoever takes a Piece needs no matrix to place it.
 */
#include "bake/cast/Figure.h"

#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"

#include <cmath>

namespace vt::bake {

namespace {

// A use that leads back to itself would recurse without end; this limit on nesting turns that into
// an error.
constexpr int DEEPEST_PIECE = 32;

double numberOf(const Xml& element, std::string_view attribute, double fallback = 0)
{
    return parseNumber(element.attribute(attribute)).value_or(fallback);
}

Contour shapeOf(const Xml& element)
{
    const auto pair = [&](std::string_view x, std::string_view y) {
        return Point{numberOf(element, x), numberOf(element, y)};
    };
    if (element.name() == "circle")
        return Contour::ellipse(pair("cx", "cy"), pair("r", "r"));
    if (element.name() == "ellipse")
        return Contour::ellipse(pair("cx", "cy"), pair("rx", "ry"));
    if (element.name() == "rect") {
        const Point corner = pair("x", "y");
        const Point size = pair("width", "height");
        return Contour::box({corner.x, corner.y, size.x, size.y}, numberOf(element, "rx"));
    }
    // An element without path data, such as a group, gets an empty contour, which applyClass takes
    // to mean that it has no shape of its own.
    return Contour::parse(element.attribute("d"));
}

const Xml* findById(const Xml& element, std::string_view id)
{
    if (element.attribute("id") == id)
        return &element;
    for (const Xml& child : element.children()) {
        if (const Xml* found = findById(child, id))
            return found;
    }
    return nullptr;
}

/// What an element hands down to those within it.
struct Inheritance {
    // Where a plain #id is looked up. It changes to the parts once a reference leads there, so
    // references within the parts stay in them.
    const Xml* document = nullptr;
    const Xml* parts = nullptr;
    Matrix transform;
    Paint paint;
    std::map<std::string, std::string> palette;
    int depth = 0;

    std::string colour(const std::string& value) const
    {
        if (!value.starts_with("var("))
            return value;
        // Cuts off the opening and the bracket: var(--skin) has 11 characters, and the 6 from
        // index 4 on are --skin.
        const auto found = palette.find(value.substr(4, value.size() - 5));
        if (found == palette.end())
            throw DataError("The palette has no " + value);
        return found->second;
    }

    void takeStyleOf(const Xml& element)
    {
        // Read before fill and stroke, so that an element can use colours it declares itself.
        // Values are resolved at once, so a declaration can refer only to names already known.
        for (const std::string& declaration : split(element.attribute("style"), ';')) {
            if (const auto words = split(declaration, ':'); words.size() == 2)
                palette[std::string(trim(words[0]))] = colour(std::string(trim(words[1])));
        }
        if (element.hasAttribute("fill"))
            paint.fill = colour(element.attribute("fill"));
        if (element.hasAttribute("stroke"))
            paint.stroke = colour(element.attribute("stroke"));
        paint.strokeWidth = numberOf(element, "stroke-width", paint.strokeWidth);
        // Opacity multiplies where the stroke width replaces: 0.5 within 0.5 gives 0.25.
        paint.opacity *= numberOf(element, "opacity", 1);
    }

    void takePlaceOf(const Xml& element)
    {
        // The element's own transform acts before its parent's, and the x and y of a use act
        // before both.
        transform = parseSvgTransform(element.attribute("transform")).then(transform);
        if (element.name() == "use")
            transform = Matrix::translation(numberOf(element, "x"), numberOf(element, "y")).then(transform);
    }
};

Piece readPiece(const Xml& element, Inheritance inherited);

Piece readReference(const std::string& href, Inheritance inherited)
{
    // The name in front of the # is not looked at: an address that starts with anything else leads
    // to the shared parts.
    if (!href.starts_with('#'))
        inherited.document = inherited.parts;
    const Xml* target = findById(*inherited.document, href.substr(href.find('#') + 1));
    if (!target)
        throw DataError("Nothing is drawn at " + href);
    return readPiece(*target, std::move(inherited));
}

/// A group with a class is one shape, its first child, with the others painted on it.
void applyClass(Piece& piece, const std::string& className)
{
    if (className.empty())
        return;
    if (className != "rounded" && className != "outlined" && className != "flat")
        throw DataError("The inker does not know the class " + className);
    if (piece.shape.isEmpty() && !piece.children.empty()) {
        // Shape and paint must be copied before the erase destroys the child that holds them.
        piece.shape = piece.children.front().shape;
        piece.paint = piece.children.front().paint;
        piece.children.erase(piece.children.begin());
    }
    if (className != "flat")
        piece.finish = className == "rounded" ? Finish::Rounded : Finish::Outlined;
}

Piece readPiece(const Xml& element, Inheritance inherited)
{
    // The count sits in this call's own copy, so it measures depth and not the number of elements.
    if (++inherited.depth > DEEPEST_PIECE)
        throw DataError("A piece uses itself");
    inherited.takeStyleOf(element);
    inherited.takePlaceOf(element);
    const Matrix& transform = inherited.transform;

    Piece piece;
    piece.bone = element.attribute("data-bone");
    piece.joint = transform.map(Point{});
    piece.choice = element.attribute("data-by");
    piece.cases = split(element.attribute("data-case"), ' ');
    piece.shape = shapeOf(element).warped([&](Point point) { return transform.map(point); });
    piece.paint = inherited.paint;
    // A stroke has one width, so it grows by the root of the determinant: scale(2, 8) has
    // determinant 16 and makes it 4 times as wide.
    piece.paint.strokeWidth *= std::sqrt(std::abs(transform.a * transform.d - transform.b * transform.c));
    if (element.name() == "use")
        piece.children.push_back(readReference(element.attribute("href"), inherited));
    for (const Xml& child : element.children())
        piece.children.push_back(readPiece(child, inherited));
    // Comes after the children are read, because a class may take its shape from the first of
    // them.
    applyClass(piece, element.attribute("class"));
    return piece;
}

} // namespace

Figure::Figure(const Xml& drawing, const Xml& parts)
{
    Inheritance inherited{&drawing, &parts};
    // The root's style reaches the pieces of all views, so they can share one palette.
    inherited.takeStyleOf(drawing);
    for (const Xml* view : drawing.select("g")) {
        // The view's own transform only sets it beside the others on the model sheet.
        Piece& root = _views[view->attribute("id")];
        // Groups with the same id add their pieces to the same view.
        for (const Xml& child : view->children())
            root.children.push_back(readPiece(child, inherited));
    }
}

const Piece& Figure::view(const std::string& name) const
{
    const auto found = _views.find(name);
    if (found == _views.end())
        throw DataError("The figure has no " + name + " view");
    return found->second;
}

} // namespace vt::bake
