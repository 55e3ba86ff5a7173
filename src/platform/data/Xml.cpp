/*
 * Reads XML text into a tree of plain values, writes it back and searches it. parse() first scans
 * the raw text for nesting and document types, then lets rapidxml build its nodes in a scratch
 * buffer, and toElement() copies them into Xml values that no longer depend on it. The scan has to
 * come first, because the parser recurses as deep as the text tells it to. Searches that return
 * pointers or references point into the tree itself.
 */
#include "platform/data/Xml.h"

#include "platform/base/Strings.h"

#include <algorithm>
#include <rapidxml/rapidxml.hpp>

namespace vt {

namespace {

constexpr std::size_t MAX_XML_DEPTH = 64;

/// The position of the '>' that ends the opening tag at `at`. A quote counts only after an attribute's '=', where the
/// parser takes it for one too; anywhere else it is refused, so that the two cannot disagree about where a tag ends.
std::size_t endOfTag(std::string_view text, std::size_t at)
{
    // The parser takes '=' as part of an element's name, while the loop below would let a quote
    // after it open a value. In `<a=">` the two would find different ends.
    if (text.substr(at, text.find_first_of(" \t\r\n>", at) - at).find('=') != std::string_view::npos)
        throw DataError("malformed XML: an element's name holds '='");
    while ((at = text.find_first_of("\"'>", at + 1)) != std::string_view::npos) {
        if (text[at] == '>')
            return at;
        // Looks back over white space, so `b = "x>y"` counts as a value and its '>' is skipped.
        // The search stops at the tag's '<' at the latest.
        if (text[text.find_last_not_of(" \t\r\n", at - 1)] != '=')
            break;
        if ((at = text.find(text[at], at + 1)) == std::string_view::npos)
            break;
    }
    throw DataError("malformed XML: a tag does not end");
}

/// The parser recurses once for each level and has no limit of its own.
void refuseDeepNesting(std::string_view text)
{
    std::size_t depth = 0;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at)) {
        // Comments and CDATA must be tested before the bare "<!", which they also start with.
        // Where an end mark is missing, `at` becomes npos, the loop ends and the parser is left to
        // judge the text.
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("<!--")) {
            at = text.find("-->", at + 4);
        } else if (rest.starts_with("<![CDATA[")) {
            at = text.find("]]>", at);
        } else if (rest.starts_with("<?")) {
            at = text.find("?>", at + 2);
        } else if (rest.starts_with("<!")) {
            throw DataError("XML document types are not supported");
        } else if (rest.starts_with("</")) {
            // A stray closing tag leaves the depth at 0; the unsigned count would otherwise wrap
            // round to a huge value. Stepping past the '<' keeps the loop from finding the same
            // one again.
            depth -= std::min<std::size_t>(depth, 1);
            ++at;
        } else {
            at = endOfTag(text, at);
            // `<a/>` opens no level. 64 open elements pass, and opening a 65th throws.
            if (text[at - 1] != '/' && ++depth > MAX_XML_DEPTH)
                throw DataError("XML is nested too deeply");
        }
    }
}

// Recurses once for each level, which the nesting check in parse() has already bounded.
Xml toElement(const rapidxml::xml_node<>& node)
{
    std::vector<Xml::Attribute> attributes;
    for (const auto* attribute = node.first_attribute(); attribute; attribute = attribute->next_attribute())
        attributes.emplace_back(attribute->name(), attribute->value());

    std::string text;
    // Joins all pieces of text, so `<a>x<b/>y</a>` reads as "xy" and the place of the child among
    // them is lost.
    for (const auto* child = node.first_node(); child; child = child->next_sibling()) {
        if (child->type() == rapidxml::node_data || child->type() == rapidxml::node_cdata)
            text += child->value();
    }

    Xml element(node.name(), std::move(attributes), std::string(trim(text)));
    for (const auto* child = node.first_node(); child; child = child->next_sibling()) {
        if (child->type() == rapidxml::node_element)
            element.addChild(toElement(*child));
    }
    return element;
}

// Works letter by letter, so the '&' of an added entity is not escaped again. An apostrophe can
// stay, since write() puts values in double quotes.
std::string escapeXml(std::string_view text)
{
    std::string escaped;
    for (const char letter : text) {
        switch (letter) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += letter;
        }
    }
    return escaped;
}

} // namespace

Xml::Xml(std::string name, std::vector<Attribute> attributes, std::string text)
    : _name(std::move(name))
    , _attributes(std::move(attributes))
    , _text(std::move(text))
{
}

Xml Xml::parse(std::string_view text)
{
    refuseDeepNesting(text);

    std::string buffer(text); // The parser works in place.
    rapidxml::xml_document<> document;
    try {
        // Puts terminators and decoded entities into `buffer`, and the nodes point there, so it
        // must stay alive and unchanged until toElement() has copied them.
        document.parse<rapidxml::parse_validate_closing_tags>(buffer.data());
    } catch (const rapidxml::parse_error& error) {
        const std::string_view read = text.substr(0, static_cast<std::size_t>(error.where<char>() - buffer.data()));
        const auto line = std::count(read.begin(), read.end(), '\n') + 1;
        throw DataError("malformed XML in line " + std::to_string(line) + ": " + error.what());
    }

    const auto* root = document.first_node();
    // Comments and declarations make no nodes under these flags, so they may stand beside the
    // root. `<a/><b/>` and empty text are refused.
    if (!root || root->type() != rapidxml::node_element || root->next_sibling())
        throw DataError("XML must have exactly one root element");
    return toElement(*root);
}

std::string Xml::serialize() const
{
    std::string out;
    if (!isEmpty())
        write(out, 0);
    return out;
}

// Text follows the opening tag directly and children go on lines of their own; parse() trims the
// white space this adds around the text.
void Xml::write(std::string& out, std::size_t depth) const
{
    const std::string indent(depth * 2, ' ');
    out += indent + '<' + _name;
    for (const auto& [name, value] : _attributes)
        out += ' ' + name + "=\"" + escapeXml(value) + '"';
    if (_text.empty() && _children.empty()) {
        out += "/>\n";
        return;
    }

    out += '>' + escapeXml(_text);
    if (!_children.empty()) {
        out += '\n';
        for (const Xml& element : _children)
            element.write(out, depth + 1);
        out += indent;
    }
    out += "</" + _name + ">\n";
}

bool Xml::hasAttribute(std::string_view name) const
{
    return std::any_of(_attributes.begin(), _attributes.end(),
                       [name](const Attribute& attribute) { return attribute.first == name; });
}

const std::string& Xml::attribute(std::string_view name) const
{
    // Static, so that the returned reference outlives the call. An attribute set to "" reads the
    // same as a missing one; hasAttribute() tells them apart.
    static const std::string MISSING;
    for (const auto& [key, value] : _attributes) {
        if (key == name)
            return value;
    }
    return MISSING;
}

const Xml& Xml::child(std::string_view name) const
{
    static const Xml MISSING;
    for (const Xml& element : _children) {
        if (element._name == name)
            return element;
    }
    return MISSING;
}

std::vector<const Xml*> Xml::select(std::string_view path) const
{
    std::vector<const Xml*> found{this};
    for (const std::string& step : split(path, '/')) {
        // Takes the last step's matches out, leaving `found` empty for their children. The
        // pointers hold only while the tree is neither changed nor destroyed.
        for (const Xml* parent : std::exchange(found, {})) {
            for (const Xml& element : parent->_children) {
                if (element._name == step)
                    found.push_back(&element);
            }
        }
    }
    return found;
}

std::vector<const Xml*> Xml::descendants(std::string_view name) const
{
    std::vector<const Xml*> found;
    for (const Xml& element : _children) {
        if (element._name == name)
            found.push_back(&element);
        // Goes on below a match too, so of two nested elements with the name, the outer comes
        // before the inner.
        const auto below = element.descendants(name);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

} // namespace vt
