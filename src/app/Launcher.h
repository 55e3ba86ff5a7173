#pragma once

namespace vt {

/// Starts the edition that the host of the current runtime was asked for.
void launch();

} // namespace vt
