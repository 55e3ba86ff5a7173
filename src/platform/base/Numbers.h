#pragma once

#include <optional>
#include <string>
#include <string_view>

// Conversions between reals, whole numbers and text. Each is defined for every input, which a cast is not.

namespace vt {

/// Cuts towards zero. NaN gives 0, and what lies beyond the range of int gives the nearest end of it.
int truncate(double value);

/// The nearest whole number, halves going up; otherwise like truncate().
int roundToInt(double value);

/// Cuts to a whole number and halves that, rounding down: how layouts centre things. -5 gives -3.
int halve(double value);

/// The shortest text that reads back as the same number: "10", "2.5", "NaN", "-Infinity".
std::string numberText(double value);

/// The finite decimal number that the whole text spells, blanks around it aside.
std::optional<double> parseNumber(std::string_view text);

} // namespace vt
