#pragma once

#include <map>
#include <string>

namespace vt::test {

/// How often this program has called each of the GL functions that set the context's state or draw, by name. The
/// functions are put before the driver's, count, and pass the call on.
std::map<std::string, int>& glCalls();

} // namespace vt::test
