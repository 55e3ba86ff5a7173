/*
 * Turns a colour and an opacity, held to 0 to 1, into a premultiplied pixel; channel(1) yields the
 * alpha itself.
 */
#include "platform/display/Color.h"

#include "platform/base/Numbers.h"

#include <algorithm>

namespace vt {

Pixel Pixel::of(Color color, double alpha)
{
    const ColorTransform tint = ColorTransform::tint(color);
    const auto channel = [alpha](double value) {
        return static_cast<std::uint8_t>(roundToInt(255 * value * std::clamp(alpha, 0.0, 1.0)));
    };
    return {channel(tint.red), channel(tint.green), channel(tint.blue), channel(1)};
}

} // namespace vt
