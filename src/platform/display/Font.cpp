/*
 * Checks the bytes of a TrueType file, hands them to stb_truetype and measures or rasterizes
 * glyphs from them. The constructor throws DataError unless the table directory, the checksum and
 * stb's own setup all pass, so the other methods can rely on a face that is ready. A caller first
 * turns a character into a glyph index, then passes that index to advance, kerning or rasterize.
 * Metrics come from stb in font units and leave in ems through one factor worked out at
 * construction.
 */
#include "platform/display/Font.h"

#include "platform/base/DataError.h"
#include "platform/base/Numbers.h"

#include <cmath>
#include <string_view>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace vt {

namespace {

// In ems; capHeight falls back on it when stb finds no outline for the H.
constexpr double USUAL_CAP_HEIGHT = 0.7;

// The bytes 01 02 give 258. The cast keeps a byte such as 0xFF from being sign-extended where char
// is signed, and up to eight bytes fit.
std::uint64_t bigEndian(std::string_view bytes)
{
    std::uint64_t value = 0;
    for (const char byte : bytes)
        value = value << 8U | static_cast<unsigned char>(byte);
    return value;
}

/// stb trusts the offsets in a font, so a file that was cut short, or is something else, must not reach it.
bool holdsAllItsTables(std::string_view file)
{
    constexpr std::size_t HEADER_SIZE = 12;
    constexpr std::size_t ENTRY_SIZE = 16;
    constexpr std::uint64_t TRUETYPE_VERSION = 0x00010000;
    if (file.size() < HEADER_SIZE || bigEndian(file.substr(0, 4)) != TRUETYPE_VERSION)
        return false;

    // A file that counts 10 tables has its directory end at 12 + 10 * 16 = 172.
    const std::uint64_t directoryEnd = HEADER_SIZE + bigEndian(file.substr(4, 2)) * ENTRY_SIZE;
    if (directoryEnd > file.size())
        return false;
    for (std::size_t entry = HEADER_SIZE; entry < directoryEnd; entry += ENTRY_SIZE) {
        const std::uint64_t offset = bigEndian(file.substr(entry + 8, 4));
        const std::uint64_t length = bigEndian(file.substr(entry + 12, 4));
        // Both are 32-bit values held in 64 bits, so their sum cannot wrap round and pass as a
        // small one.
        if (offset + length > file.size())
            return false;
    }
    return true;
}

/// Nor must one that is damaged inside. The 32-bit words of a sound font add up to a fixed number.
bool hasRightChecksum(std::string_view file)
{
    constexpr std::uint32_t SOUND_SUM = 0xB1B0AFBA;
    std::uint32_t sum = 0;
    unsigned shift = 0;
    for (const char byte : file) {
        // Runs 24, 16, 8, 0 and round again, so four bytes add up as one big-endian word without
        // being gathered first.
        shift = (shift + 24) % 32;
        sum += std::uint32_t{static_cast<unsigned char>(byte)} << shift;
    }
    return sum == SOUND_SUM;
}

} // namespace

struct Font::Face {
    // stb keeps a pointer into these bytes, not a copy, so they must stay unchanged for as long as
    // info is used.
    std::string bytes;
    stbtt_fontinfo info{};
    double emsPerUnit = 0;
};

Font::Font(std::string bytes)
    : _face(std::make_unique<Face>())
{
    // Moved before the pointer is taken, since a short string's characters change address when it
    // moves.
    _face->bytes = std::move(bytes);
    const auto* data = reinterpret_cast<const unsigned char*>(_face->bytes.data());
    if (!holdsAllItsTables(_face->bytes) || !hasRightChecksum(_face->bytes) || !stbtt_InitFont(&_face->info, data, 0))
        throw DataError("not a whole TrueType font");
    _face->emsPerUnit = stbtt_ScaleForMappingEmToPixels(&_face->info, 1);
}

Font::~Font() = default;

int Font::glyph(char32_t character) const
{
    return stbtt_FindGlyphIndex(&_face->info, static_cast<int>(character));
}

double Font::advance(int glyph) const
{
    int advance = 0;
    stbtt_GetGlyphHMetrics(&_face->info, glyph, &advance, nullptr);
    return advance * _face->emsPerUnit;
}

double Font::kerning(int left, int right) const
{
    return stbtt_GetGlyphKernAdvance(&_face->info, left, right) * _face->emsPerUnit;
}

double Font::capHeight() const
{
    int top = 0;
    const bool hasCapital = stbtt_GetCodepointBox(&_face->info, 'H', nullptr, nullptr, nullptr, &top) != 0;
    return hasCapital ? top * _face->emsPerUnit : USUAL_CAP_HEIGHT;
}

Font::Coverage Font::rasterize(int glyph, double pixelsPerEm, Point origin) const
{
    const auto scale = static_cast<float>(pixelsPerEm * _face->emsPerUnit);
    // Rounding down keeps the shift from 0 up to 1, also for negative origins: 10.25 splits into
    // 10 and 0.25, and -0.25 into -1 and 0.75.
    const Point whole{std::floor(origin.x), std::floor(origin.y)};
    const auto shiftX = static_cast<float>(origin.x - whole.x);
    const auto shiftY = static_cast<float>(origin.y - whole.y);

    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    stbtt_GetGlyphBitmapBoxSubpixel(&_face->info, glyph, scale, scale, shiftX, shiftY, &left, &top, &right, &bottom);

    // stb's box is relative to the whole pixel, which is added back here. A glyph without an
    // outline, such as a space, gives a box of no size and no values.
    Coverage coverage{truncate(whole.x + left), truncate(whole.y + top), right - left, bottom - top};
    coverage.values.resize(static_cast<std::size_t>(coverage.width) * coverage.height);
    stbtt_MakeGlyphBitmapSubpixel(&_face->info, coverage.values.data(), coverage.width, coverage.height, coverage.width,
                                  scale, scale, shiftX, shiftY, glyph);
    return coverage;
}

} // namespace vt
