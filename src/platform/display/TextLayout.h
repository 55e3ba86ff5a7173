#pragma once

#include "platform/base/Geometry.h"
#include "platform/display/TextFormat.h"

#include <memory>
#include <string_view>
#include <vector>

namespace vt {

class Font;

/// A text broken into lines, with a place for each glyph.
struct TextLayout {
    /// In ems, for every face. Capitals stand in the middle of their line, so faces can be swapped without moving.
    static constexpr double LINE_HEIGHT = 1.2;

    struct Glyph {
        /// None while no face is loaded.
        std::shared_ptr<const Font> font;
        int index = 0;
        char32_t character = 0;
        /// Where the character begins in the text, in bytes.
        std::size_t offset = 0;
        /// From the start of the line.
        double x = 0;
        double advance = 0;
    };

    struct Line {
        std::vector<Glyph> glyphs;
        double width = 0;
        double baseline = 0;
    };

    /// Lines end at line breaks and, given a width, between words; a word wider than that is broken.
    static TextLayout of(std::string_view text, const TextFormat& format, std::optional<double> wrapWidth);

    std::vector<Line> lines;
    double width = 0;
    double height = 0;
};

} // namespace vt
