#pragma once

#include "platform/display/Bitmap.h"

#include <string>

namespace vt::test {

/// Throws std::runtime_error when the file cannot be written.
void writePng(const Bitmap& bitmap, const std::string& path);

} // namespace vt::test
