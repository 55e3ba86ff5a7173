#pragma once

#include "platform/base/Random.h"

#include <string>

namespace vt {

/// A version 4 UUID in its usual form of 8-4-4-4-12 hexadecimal digits.
std::string randomUuid(Random& random);

} // namespace vt
