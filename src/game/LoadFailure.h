#pragma once

#include <functional>
#include <string>

namespace vt {

/// Logs why the stage cannot be played and sends "GameFailed", which the host answers.
void reportLoadFailure(const std::string& reason);

/// Runs one step of a stage's load, and reports a DataError that it throws. True when it went well.
bool runLoadStep(const std::function<void()>& step);

} // namespace vt
