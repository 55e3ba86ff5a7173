#pragma once

#include <functional>

namespace vt {

/// Makes this system's host and a runtime on it, calls `start`, and keeps the runtime ticking. Gives the program's
/// exit status: on the desktop when the window has closed, in a browser at once, since the page drives the ticks.
int runHost(const std::function<void()>& start);

} // namespace vt
