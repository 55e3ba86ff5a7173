#pragma once

#include <cstdint>

namespace vt {

/// 0xRRGGBB.
using Color = std::uint32_t;

/// What the four channels of everything that a node shows are multiplied by. Values above 1 brighten.
struct ColorTransform {
    double red = 1;
    double green = 1;
    double blue = 1;
    double alpha = 1;

    /// The transform that turns white into the colour.
    static ColorTransform tint(Color color, double alpha = 1)
    {
        const auto channel = [color](int shift) { return ((color >> shift) & 0xFFU) / 255.0; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    static ColorTransform brightness(double factor) { return {factor, factor, factor, 1}; }

    friend ColorTransform operator*(const ColorTransform& a, const ColorTransform& b)
    {
        return {a.red * b.red, a.green * b.green, a.blue * b.blue, a.alpha * b.alpha};
    }
    friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

/// One pixel, its colour already multiplied by its alpha.
struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    static Pixel of(Color color, double alpha = 1);

    friend bool operator==(const Pixel&, const Pixel&) = default;
};

} // namespace vt
