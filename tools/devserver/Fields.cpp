/*
 * Checks single values from outside the program and throws a DataError that names the offending
 * one.
 */
#include "devserver/Fields.h"

#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"

#include <algorithm>

namespace vt::devserver {

int checkedWholeNumber(std::string_view what, double value, int least, int most)
{
    // A value with a fraction differs from its whole part, so 2.5 is refused just as one out of
    // range is.
    const int whole = truncate(value);
    if (whole != value || whole < least || whole > most) {
        throw DataError(std::string(what) + " must be a whole number from " + std::to_string(least) + " to "
                        + std::to_string(most));
    }
    return whole;
}

std::string checkedLabel(std::string_view what, std::string_view text)
{
    constexpr std::size_t MOST_BYTES = 200;
    // The byte is unsigned, since a signed char would make UTF-8 bytes from 0x80 up negative and
    // count them as control characters.
    const bool hasControl = std::any_of(text.begin(), text.end(), [](unsigned char byte) { return byte < ' '; });
    if (text.empty() || text.size() > MOST_BYTES || hasControl || validUtf8(text) != text)
        throw DataError(std::string(what) + " must be a short, plain text");
    return std::string(text);
}

} // namespace vt::devserver
