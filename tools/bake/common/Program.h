#pragma once

#include <string>
#include <vector>

namespace vt::bake {

/// Runs a program found on the PATH, without a shell, and gives what it printed on both streams. Throws with that
/// text if the program fails.
std::string runProgram(std::vector<std::string> command);

} // namespace vt::bake
