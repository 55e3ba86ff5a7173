#pragma once

#include <array>

namespace vt::bake {

/// One of the two resolutions that everything is baked at, with the endings that mark its names.
struct Density {
    int scale;
    const char* fileSuffix; ///< "hud@2x.xml"
    const char* pageSuffix; ///< "HudSheet2x"
    const char* tag;        ///< in a module's manifest

    /// The longest side of a texture page.
    int pageLimit() const { return 2048 * scale; }
};

inline constexpr std::array<Density, 2> DENSITIES{{{1, "", "", "density1"}, {2, "@2x", "2x", "density2"}}};

} // namespace vt::bake
