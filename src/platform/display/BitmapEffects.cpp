/*
 * Computes a shadow and a blend on the processor and returns each as a new bitmap through
 * Bitmap::generate(). The shadow needs only one blurred profile for each axis, whose product gives
 * every pixel, instead of a blur over the whole area. The blend works on premultiplied channels
 * and treats alpha as one more channel.
 */
#include "platform/display/BitmapEffects.h"

#include "platform/base/Numbers.h"

#include <algorithm>
#include <numeric>

namespace vt {

namespace {

/// A run of ones between zeros, blurred. A blurred rectangle is the product of two such profiles.
std::vector<double> blurredRun(int length, double blur, int passes)
{
    const std::ptrdiff_t radius = std::clamp(truncate(blur / 2), 0, Bitmap::MAX_SIDE);
    // Each pass spreads values by `radius`, so this margin holds all that spills out over all
    // passes.
    const std::ptrdiff_t margin = radius * std::max(passes, 0);
    const std::ptrdiff_t size = std::clamp(length, 0, Bitmap::MAX_SIDE) + 2 * margin;
    std::vector<double> values(size);
    std::fill(values.begin() + margin, values.end() - margin, 1.0);

    std::vector<double> sums(size + 1);
    for (int pass = 0; pass < passes; ++pass) {
        std::partial_sum(values.begin(), values.end(), sums.begin() + 1);
        for (std::ptrdiff_t i = 0; i < size; ++i) {
            // Running sums make the cost independent of the radius. The divisor stays whole at the
            // ends, where the missing values count as zeros. Length 3, blur 2 and one pass give
            // 2/3, 1, 2/3.
            const double sum = sums[std::min(i + radius + 1, size)] - sums[std::max<std::ptrdiff_t>(i - radius, 0)];
            values[i] = sum / static_cast<double>(2 * radius + 1);
        }
    }
    return {values.begin() + margin, values.end() - margin};
}

/// One premultiplied channel; all values run from 0 to 255.
std::uint8_t overlayChannel(int base, int baseAlpha, int layer, int layerAlpha)
{
    // Both branches are scaled by 255. With an opaque base and black at alpha 128, 64 becomes 32
    // and 200 becomes 172. For alpha itself the sum comes to the usual a + b - ab / 255, and a
    // clear layer leaves the base as it is.
    const int blended = 2 * base <= baseAlpha ? 2 * base * layer
                                              : baseAlpha * layerAlpha - 2 * (baseAlpha - base) * (layerAlpha - layer);
    return static_cast<std::uint8_t>((blended + base * (255 - layerAlpha) + layer * (255 - baseAlpha) + 127) / 255);
}

} // namespace

BitmapPtr innerShadow(int width, int height, double blur, int passes)
{
    const std::vector<double> across = blurredRun(width, blur, passes);
    const std::vector<double> down = blurredRun(height, blur, passes);
    return Bitmap::generate(width, height, [&](int x, int y) {
        // With the profile 2/3, 1, 2/3 on both axes, a corner gets 255 * (1 - 4/9), or 142, and
        // the centre 0.
        return Pixel{.alpha = static_cast<std::uint8_t>(roundToInt(255 * (1 - across[x] * down[y])))};
    });
}

BitmapPtr blendOverlay(const Bitmap& base, const Bitmap& layer, int left, int top)
{
    return Bitmap::generate(base.columns(), base.rows(), [&](int x, int y) {
        const Pixel under = base.pixel(x, y);
        const Pixel over = layer.pixel(x - left, y - top);
        const auto blend = [&](std::uint8_t Pixel::*channel) {
            return overlayChannel(under.*channel, under.alpha, over.*channel, over.alpha);
        };
        return Pixel{blend(&Pixel::red), blend(&Pixel::green), blend(&Pixel::blue), blend(&Pixel::alpha)};
    });
}

} // namespace vt
