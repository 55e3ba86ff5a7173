#pragma once

#include <optional>
#include <string>

namespace vt {

/// The whole of a regular file; none when it is missing or cannot be read.
std::optional<std::string> readFile(const std::string& path);

} // namespace vt
