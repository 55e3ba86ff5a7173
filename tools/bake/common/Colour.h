#pragma once

#include <string_view>

namespace vt::bake {

/// A colour with components from 0 to 1, not premultiplied.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    static constexpr Colour rgb(unsigned value, double alpha = 1)
    {
        return {(value >> 16 & 0xFF) / 255.0, (value >> 8 & 0xFF) / 255.0, (value & 0xFF) / 255.0, alpha};
    }

    /// "#RRGGBB" or "#RRGGBBAA"; throws DataError for anything else.
    static Colour parse(std::string_view text);

    Colour withAlpha(double newAlpha) const { return {red, green, blue, newAlpha}; }
    Colour mixed(const Colour& other, double share) const;
};

} // namespace vt::bake
