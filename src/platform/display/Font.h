#pragma once

#include "platform/base/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vt {

/// One TrueType face. Lengths are in ems.
class Font {
public:
    /// How much of each pixel of a box a glyph covers.
    struct Coverage {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> values;
    };

    /// Throws DataError for bytes that are not a whole font file.
    explicit Font(std::string bytes);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    /// 0, the face's mark for a missing character, when it has none.
    int glyph(char32_t character) const;
    double advance(int glyph) const;
    double kerning(int left, int right) const;
    double capHeight() const;

    /// The glyph with its origin at a point of the pixel grid, which may lie between pixels.
    Coverage rasterize(int glyph, double pixelsPerEm, Point origin) const;

private:
    struct Face;

    std::unique_ptr<Face> _face;
};

} // namespace vt
