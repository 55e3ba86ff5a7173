/*
 * Works on SVG as text: it replaces image elements by the drawings they link to, and renames ids
 * and classes so that the drawings cannot clash. Expansion goes depth first, so a linked drawing
 * is complete before its names are prefixed and it is nested in the drawing that shows it. Only
 * single opening tags are parsed as XML; the rest is copied as it stands.
 */
#include "bake/common/SvgReferences.h"

#include "bake/common/Plan.h"
#include "platform/base/Strings.h"

namespace vt::bake {

namespace {

constexpr std::size_t NOT_FOUND = std::string_view::npos;
// The outermost text has depth 0, so twelve levels of nesting pass and the thirteenth throws. This
// is also what ends a circle of references.
constexpr int DEEPEST_REFERENCE = 12;

/// The text with every stretch between `open` and the next `close` rewritten.
template <class Rewrite>
std::string rewriteBetween(std::string_view text, std::string_view open, std::string_view close, Rewrite rewrite)
{
    // The markers themselves are kept: `done` stops at the start of `close`, which is copied with
    // the next stretch. An `open` without a `close` ends the search, and the rest is copied
    // unchanged.
    std::string result;
    std::size_t done = 0;
    for (std::size_t start = 0; (start = text.find(open, done)) != NOT_FOUND;) {
        start += open.size();
        const std::size_t end = text.find(close, start);
        if (end == NOT_FOUND)
            break;
        result += text.substr(done, start - done);
        result += rewrite(std::string(text.substr(start, end - start)));
        done = end;
    }
    return result += text.substr(done);
}

// Only dots and hashes outside braces begin a name. With the prefix "n1-", ".a{fill:#fff}" becomes
// ".n1-a{fill:#fff}", and the colour is left alone.
std::string prefixSelectors(const std::string& styleSheet, const std::string& prefix)
{
    std::string result;
    bool inDeclarations = false;
    for (const char letter : styleSheet) {
        result += letter;
        if (letter == '{' || letter == '}')
            inDeclarations = letter == '{';
        else if (!inDeclarations && (letter == '.' || letter == '#'))
            result += prefix;
    }
    return result;
}

/// An opening tag, found in a text.
struct Tag {
    Xml element;
    std::size_t end;
    bool closesItself;
};

Tag readTag(std::string_view text, std::size_t start)
{
    // A search that starts at NOT_FOUND finds nothing either, so callers may pass on the result of
    // a failed find.
    const std::size_t close = text.find('>', start);
    if (close == NOT_FOUND)
        throw DataError("a tag is missing or never ends");
    const bool closesItself = text[close - 1] == '/';
    const std::string opening(text.substr(start, close - start));
    // The tag is always parsed as an empty element, whichever way it was written, so its children
    // are not needed.
    return {Xml::parse(opening + (closesItself ? ">" : "/>")), close + 1, closesItself};
}

std::string openingTag(const std::string& name, std::vector<Xml::Attribute> attributes)
{
    const std::string empty = Xml(name, std::move(attributes)).serialize();
    // The last "/>" is the element's own end, so one inside an attribute's value would not be cut.
    return empty.substr(0, empty.rfind("/>")) + ">";
}

bool placesViewport(const std::string& attribute)
{
    return attribute == "x" || attribute == "y" || attribute == "width" || attribute == "height"
           || attribute == "preserveAspectRatio" || attribute == "overflow";
}

/// The drawing as a nested viewport where the image stood, in a group with the image's transform, opacity and so on.
std::string nestDrawing(const Xml& image, std::string_view drawing)
{
    const Tag root = readTag(drawing, drawing.find("<svg"));
    std::map<std::string, std::string> viewport(root.element.attributes().begin(), root.element.attributes().end());
    // This must come before the image's attributes replace the drawing's size. A 40 by 30 drawing
    // without a viewBox gets "0 0 40 30", and an image 80 wide and 60 high then shows it at twice
    // its size. An existing viewBox is kept.
    viewport.emplace("viewBox", "0 0 " + viewport["width"] + " " + viewport["height"]);
    std::vector<Xml::Attribute> group;
    for (const auto& [name, value] : image.attributes()) {
        if (placesViewport(name))
            viewport[name] = value;
        else if (!name.ends_with("href"))
            group.emplace_back(name, value);
    }
    // The body brings the drawing's own closing tag with it, so only the group is left to close.
    // What stood before the root, such as an XML declaration, is dropped, as it may not stand
    // inside another drawing.
    const std::string_view body = root.closesItself ? "</svg>" : drawing.substr(root.end);
    return openingTag("g", group) + openingTag("svg", {viewport.begin(), viewport.end()}) + std::string(body) + "</g>";
}

class Expansion {
public:
    explicit Expansion(Task& task)
        : _task(task)
    {
    }

    std::string expand(std::string_view source, int depth)
    {
        if (depth > DEEPEST_REFERENCE)
            throw DataError("drawings show each other in a circle");
        // Comments are blanked first, so that an image that is commented out is not looked up.
        const std::string svg = rewriteBetween(source, "<!--", "-->", [](const std::string&) { return " "; });
        std::string result;
        std::size_t done = 0;
        for (std::size_t start = 0; (start = svg.find("<image", done)) != NOT_FOUND;) {
            const Tag image = readTag(svg, start);
            if (!image.closesItself)
                throw DataError("an image must be written <image .../>");
            const std::string drawing = expand(resolve(image.element), depth + 1);
            result += svg.substr(done, start - done);
            // The counter is shared by all depths, and inner drawings are numbered first. An id
            // "a" two levels down can so become "n2-n1-a".
            result += nestDrawing(image.element, prefixSvgNames(drawing, "n" + std::to_string(++_nested) + "-"));
            done = image.end;
        }
        return result += svg.substr(done);
    }

private:
    std::string resolve(const Xml& image)
    {
        const std::string& link = image.attribute(image.hasAttribute("href") ? "href" : "xlink:href");
        // "art:props/lamp" leads to art/props/lamp.svg. Without a colon the whole link serves as
        // the scheme, so it is refused unless the plan has a scheme of that very name.
        const std::size_t colon = link.find(':');
        const std::string scheme = link.substr(0, colon);
        const std::string address = link.substr(colon + 1);
        if (scheme == "art")
            return readArt("art/" + address + ".svg");
        const auto resolver = _task.plan().svgSchemes().find(scheme);
        if (resolver == _task.plan().svgSchemes().end())
            throw DataError("nothing resolves the image \"" + link + "\"");
        return resolver->second(_task, address);
    }

    /// Parsed once by itself, so that a fault is reported in the file that has it.
    std::string readArt(const Path& file)
    {
        _task.readXml(file);
        return _task.read(file);
    }

    Task& _task;
    int _nested = 0;
};

} // namespace

// Definitions and their uses must get the same prefix, or gradients, links and styles would lose
// their targets.
std::string prefixSvgNames(std::string_view svg, const std::string& prefix)
{
    const auto name = [&](const std::string& plain) { return prefix + plain; };
    // A class attribute may hold several names: "a b" becomes "n1-a n1-b".
    const auto names = [&](const std::string& plain) { return prefix + join(split(plain, ' '), " " + prefix); };
    const auto selectors = [&](const std::string& sheet) { return prefixSelectors(sheet, prefix); };

    std::string text = rewriteBetween(svg, "url(#", ")", name);
    for (const std::string quote : {"\"", "'"}) {
        const std::string id = " id=" + quote;
        // Without a leading space this matches xlink:href too, and the hash limits it to links
        // within the drawing.
        const std::string link = "href=" + quote + "#";
        const std::string classes = " class=" + quote;
        text = rewriteBetween(text, id, quote, name);
        text = rewriteBetween(text, link, quote, name);
        text = rewriteBetween(text, classes, quote, names);
    }
    return rewriteBetween(text, "<style", "</style>", selectors);
}

std::string expandSvgReferences(Task& task, std::string_view svg)
{
    // A new Expansion starts counting at 1, so the names do not depend on what was expanded
    // before.
    return Expansion(task).expand(svg, 0);
}

} // namespace vt::bake
