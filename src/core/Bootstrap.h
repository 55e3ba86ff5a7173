#pragma once

#include <functional>

namespace vt {

/// Loads what the application takes for granted: the catalogues' pictures, faces and music, in the selection that the
/// host's edition and screen need. Then it calls `makeRoot`.
///
/// Without the catalogues there is not even a face in which to say so. Their failure is therefore thrown from the tick
/// in which it arrives, as std::runtime_error, for the host to show.
void bootstrap(std::function<void()> makeRoot);

} // namespace vt
