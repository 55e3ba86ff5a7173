#pragma once

#include <string>

namespace vt {

/// Whole seconds as M:SS, and from an hour on as H:MM:SS.
std::string timeText(int seconds);

} // namespace vt
