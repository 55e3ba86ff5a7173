#pragma once

namespace vt {

/// Fills the ClassRegistry with every class that is made by name: the shell, the preloader, the game module's entry
/// object and the stage scripts.
void registerClasses();

} // namespace vt
