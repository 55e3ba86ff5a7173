#pragma once

#include <string>

// Outside services are not particular about whether a value travels as a number or as text.

namespace vt {

class Json;

/// A number, or a text that spells one, without its fraction. Anything else, and anything below 0, gives 0.
int countOf(const Json& value);

/// A text, or a number in decimal. Anything else gives the empty text.
std::string textOf(const Json& value);

} // namespace vt
