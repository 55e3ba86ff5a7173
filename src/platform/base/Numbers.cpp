/*
 * Turns reals into ints and text and reads text back, dealing with NaN, infinities and
 * out-of-range values before a cast or a print meets them. The rounding helpers all end in
 * truncate(), the one place that casts to int.
 */
#include "platform/base/Numbers.h"

#include "platform/base/Strings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace vt {

int truncate(double value)
{
    // NaN has to go first: clamping would hand it on, and casting it is undefined.
    if (std::isnan(value))
        return 0;
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int roundToInt(double value)
{
    // The floor sends negative halves up too: -2.5 gives -2.
    return truncate(std::floor(value + 0.5));
}

int halve(double value)
{
    return truncate(value) >> 1;
}

std::string numberText(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    // Also catches negative zero, which would print as "-0".
    if (value == 0)
        return "0";

    // Any decimal of up to 15 digits survives the trip, and %g drops the trailing zeros.
    using Limits = std::numeric_limits<double>;
    std::array<char, 32> text{};
    // 0.1 is settled at 15 digits, while 0.1 + 0.2 needs 17.
    for (int digits = Limits::digits10; digits <= Limits::max_digits10; ++digits) {
        std::snprintf(text.data(), text.size(), "%.*g", digits, value);
        if (std::strtod(text.data(), nullptr) == value)
            break;
    }
    return text.data();
}

std::optional<double> parseNumber(std::string_view text)
{
    const std::string digits(trim(text));
    // Keeps out the "inf", "nan" and hexadecimal forms that strtod() accepts.
    if (digits.empty() || digits.find_first_not_of("0123456789+-.eE") != std::string::npos)
        return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(digits.c_str(), &end);
    // Refuses text that is only partly a number, such as "1-2", and overflow, such as "1e999".
    if (*end != '\0' || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace vt
