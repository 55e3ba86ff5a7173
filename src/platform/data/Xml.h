#pragma once

#include "platform/base/DataError.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vt {

/// An XML element with everything below it, as a plain value. Comments are dropped, and what is missing reads as
/// empty, so a path of child() calls needs no checks.
class Xml {
public:
    using Attribute = std::pair<std::string, std::string>;

    /// The empty value, which stands for no element.
    Xml() = default;
    explicit Xml(std::string name, std::vector<Attribute> attributes = {}, std::string text = {});

    /// The root element. Throws DataError for text that is not well-formed or is nested too deeply.
    static Xml parse(std::string_view text);

    /// Indented text, one element a line.
    std::string serialize() const;

    bool isEmpty() const { return _name.empty(); }
    const std::string& name() const { return _name; }

    /// The element's own character data and CDATA sections, without the white space around them.
    const std::string& text() const { return _text; }

    bool hasAttribute(std::string_view name) const;
    const std::string& attribute(std::string_view name) const;
    const std::vector<Attribute>& attributes() const { return _attributes; }

    const std::vector<Xml>& children() const { return _children; }

    /// The first child of that name.
    const Xml& child(std::string_view name) const;

    /// The elements at a path of child names such as "walls/wall", in document order.
    std::vector<const Xml*> select(std::string_view path) const;

    /// The elements of that name at any depth below this one, in document order.
    std::vector<const Xml*> descendants(std::string_view name) const;

    void addChild(Xml child) { _children.push_back(std::move(child)); }

private:
    void write(std::string& out, std::size_t depth) const;

    std::string _name;
    std::vector<Attribute> _attributes;
    std::string _text;
    std::vector<Xml> _children;
};

} // namespace vt
