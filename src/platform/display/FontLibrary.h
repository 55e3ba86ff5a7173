#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace vt {

class Font;

/// The faces of a run, by name.
class FontLibrary {
public:
    /// Serves every name that has no face, and every character that a face lacks.
    static constexpr std::string_view FALLBACK = "HelveticaRoundedLTStdBd";

    static FontLibrary& instance();

    /// Throws DataError for bytes that are not a font.
    void add(const std::string& name, std::string bytes);
    bool has(std::string_view name) const { return _fonts.contains(name); }

    /// The face of that name, else the fallback, else none.
    std::shared_ptr<const Font> find(std::string_view name) const;

    /// Changes with every face added, after which text has to be set again.
    int revision() const { return _revision; }

private:
    std::map<std::string, std::shared_ptr<const Font>, std::less<>> _fonts;
    int _revision = 0;
};

} // namespace vt
