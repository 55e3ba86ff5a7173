#pragma once

#include <string>

namespace vt::NumberUtils {

/// The value, or the bound that it lies beyond.
double constrain(double value, double minimum, double maximum);

/// A whole number with zeros in front up to `places` digits; any other cut or filled to `places` decimals.
std::string padNumber(double number, unsigned places);

} // namespace vt::NumberUtils
