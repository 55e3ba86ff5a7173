#pragma once

#include <string>

namespace vt {

class Json;

/// The keys and values of an object or array for the log, one a line, indented by tabs.
std::string dumpObject(const Json& object, std::size_t depth = 0);

} // namespace vt
