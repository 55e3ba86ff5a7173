/*
 * Reads colours from hexadecimal text and blends them component by component, alpha included.
 */
#include "bake/common/Colour.h"

#include "platform/base/DataError.h"

#include <charconv>
#include <cmath>
#include <string>

namespace vt::bake {

Colour Colour::parse(std::string_view text)
{
    const bool hasAlpha = text.size() == 9;
    const char* end = text.data() + text.size();
    unsigned value = 0;
    // The length is tested first, so that the characters read next exist. Parsing must reach the
    // very end, which rejects "#12G456".
    if ((text.size() != 7 && !hasAlpha) || text[0] != '#' || std::from_chars(&text[1], end, value, 16).ptr != end)
        throw DataError("\"" + std::string(text) + "\" is not a colour");
    // For "#FF000080" the shift leaves FF0000 as the colour, and the low byte gives an alpha of
    // 128 / 255, about 0.5.
    return hasAlpha ? rgb(value >> 8, (value & 0xFF) / 255.0) : rgb(value);
}

Colour Colour::mixed(const Colour& other, double share) const
{
    return {std::lerp(red, other.red, share), std::lerp(green, other.green, share), std::lerp(blue, other.blue, share),
            std::lerp(alpha, other.alpha, share)};
}

} // namespace vt::bake
