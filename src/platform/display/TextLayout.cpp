/*
 * Decodes the text into paragraphs, sets each as one long line of positioned glyphs, and cuts that
 * into lines at the wrap width. Kerning and spacing are thus worked out once, and a cut line only
 * shifts its glyphs back to x = 0. Measures from a face are in ems and are multiplied by the size.
 */
#include "platform/display/TextLayout.h"

#include "platform/base/Strings.h"
#include "platform/display/Font.h"
#include "platform/display/FontLibrary.h"

#include <algorithm>
#include <span>

namespace vt {

namespace {

using Glyph = TextLayout::Glyph;
using GlyphRun = std::span<const Glyph>;

/// In ems: what a character measures while no face is loaded.
constexpr double FACELESS_ADVANCE = 0.5;

/// A text must still fit a box that was given its own measured width.
constexpr double WRAP_TOLERANCE = 1e-6;

Glyph glyphFor(char32_t character, const TextFormat& format)
{
    const FontLibrary& library = FontLibrary::instance();
    Glyph glyph{.font = library.find(format.font), .character = character};
    // Index 0 means that the face lacks the character. The fallback takes over if it is found;
    // otherwise index 0 of the first face stays.
    if (glyph.font && glyph.font->glyph(character) == 0) {
        if (auto fallback = library.find(FontLibrary::FALLBACK))
            glyph.font = std::move(fallback);
    }
    if (glyph.font)
        glyph.index = glyph.font->glyph(character);
    glyph.advance = (glyph.font ? glyph.font->advance(glyph.index) : FACELESS_ADVANCE) * format.size;
    return glyph;
}

void appendGlyph(std::vector<Glyph>& paragraph, Glyph glyph, const TextFormat& format)
{
    if (!paragraph.empty()) {
        const Glyph& last = paragraph.back();
        glyph.x = last.x + last.advance + format.letterSpacing;
        // Indices belong to one face, so there is no kerning across two.
        if (glyph.font && glyph.font == last.font)
            glyph.x += glyph.font->kerning(last.index, glyph.index) * format.size;
    }
    paragraph.push_back(std::move(glyph));
}

/// Each stretch between line breaks, set as one long line.
std::vector<std::vector<Glyph>> paragraphsOf(std::string_view text, const TextFormat& format)
{
    // One paragraph from the start, so a text that ends in a line break gets an empty one at its
    // end.
    std::vector<std::vector<Glyph>> paragraphs(1);
    std::size_t offset = 0;
    char32_t previous = 0;
    for (const char32_t character : decodeUtf8(text)) {
        if (character != U'\r' && character != U'\n') {
            // Control characters below the space, such as a tab, are set as spaces.
            Glyph glyph = glyphFor(std::max(character, U' '), format);
            glyph.offset = offset;
            appendGlyph(paragraphs.back(), std::move(glyph), format);
        } else if (character == U'\r' || previous != U'\r') {
            // A line feed right after a carriage return does not come here, so the pair breaks
            // once.
            paragraphs.emplace_back();
        }
        // In bytes, as the colour ranges count: é takes 2.
        offset += encodeUtf8({&character, 1}).size();
        previous = character;
    }
    return paragraphs;
}

double runWidth(GlyphRun run)
{
    return run.empty() ? 0 : run.back().x + run.back().advance - run.front().x;
}

/// How many glyphs go on the next line, with the blanks that end it; at least one.
std::size_t fittingCount(GlyphRun rest, double width)
{
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char32_t character = rest[i].character;
        // With advances of 6 and a width of 20, "ab cd" overflows at c (24) and breaks after the
        // blank, at 3. Blanks may hang over the edge. A glyph too wide for the line still goes on
        // it, as i > 0 asks, or the caller's loop would not end.
        if (i > 0 && character != U' ' && runWidth(rest.first(i + 1)) > width + WRAP_TOLERANCE)
            return lastBreak > 0 ? lastBreak : i;
        if (character == U' ' || character == U'-')
            lastBreak = i + 1;
    }
    return rest.size();
}

TextLayout::Line lineOf(GlyphRun run, bool isWrapped)
{
    // Only where the line was wrapped; blanks that end a paragraph still count in its width.
    while (isWrapped && !run.empty() && run.back().character == U' ')
        run = run.first(run.size() - 1);

    TextLayout::Line line{{run.begin(), run.end()}, runWidth(run)};
    for (Glyph& glyph : line.glyphs)
        glyph.x -= run.front().x;
    return line;
}

} // namespace

TextLayout TextLayout::of(std::string_view text, const TextFormat& format, std::optional<double> wrapWidth)
{
    TextLayout layout;
    if (text.empty())
        return layout;

    for (const std::vector<Glyph>& paragraph : paragraphsOf(text, format)) {
        GlyphRun rest = paragraph;
        // Runs once even for an empty paragraph, which so gets its blank line.
        do {
            const std::size_t count = wrapWidth ? fittingCount(rest, *wrapWidth) : rest.size();
            layout.lines.push_back(lineOf(rest.first(count), count < rest.size()));
            rest = rest.subspan(count);
        } while (!rest.empty());
    }

    const auto face = FontLibrary::instance().find(format.font);
    // Half of what the capitals leave free, plus their height: this centres them in the line.
    const double ascent = (LINE_HEIGHT + (face ? face->capHeight() : 0)) / 2 * format.size;
    for (Line& line : layout.lines) {
        line.baseline = layout.height + ascent;
        layout.width = std::max(layout.width, line.width);
        layout.height += LINE_HEIGHT * format.size;
    }
    return layout;
}

} // namespace vt
