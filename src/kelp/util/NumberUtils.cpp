/*
 * Limits numbers to a range and pads their text with zeros.
 */
#include "kelp/util/NumberUtils.h"

#include "platform/base/Numbers.h"

#include <algorithm>

namespace vt::NumberUtils {

double constrain(double value, double minimum, double maximum)
{
    if (value < minimum)
        return minimum;
    return value > maximum ? maximum : value;
}

std::string padNumber(double number, unsigned places)
{
    // Bounds the zeros added, however many places are asked for.
    constexpr std::size_t MOST_ZEROS = 20;

    std::string text = numberText(number);
    // Resizing cuts without rounding as well as fills: for two places "3.14159" becomes "3.14" and
    // "2.5" becomes "2.50".
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.resize(std::min(point + 1 + places, text.size() + MOST_ZEROS), '0');
    else if (text.size() < places)
        text.insert(0, std::min(places - text.size(), MOST_ZEROS), '0');
    return text;
}

} // namespace vt::NumberUtils
