// The operations of Bitmap that stand on stb, which is slow to compile.

#include "platform/base/DataError.h"
#include "platform/base/Numbers.h"
#include "platform/display/Bitmap.h"

#include <algorithm>
#include <limits>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
// stb_image fails the load when a side is above this, which decode() sees as a null result.
#define STBI_MAX_DIMENSIONS vt::Bitmap::MAX_SIDE
#include <stb/stb_image.h>

#define STB_IMAGE_RESIZE_STATIC
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#include <stb/stb_image_resize.h>

namespace vt {

namespace {

// Pixels are handed to stb as raw bytes, so Pixel must stay four single bytes in the order red,
// green, blue, alpha.
constexpr int PIXEL_CHANNELS = sizeof(Pixel);
constexpr int ALPHA_CHANNEL = 3;

Pixel premultiplied(const stbi_uc* straight)
{
    const std::uint8_t alpha = straight[ALPHA_CHANNEL];
    // Adding 127 rounds to the nearest value: 201 at alpha 128 gives 101, where plain division
    // would give 100.
    const auto channel = [alpha](int value) { return static_cast<std::uint8_t>((value * alpha + 127) / 255); };
    return {channel(straight[0]), channel(straight[1]), channel(straight[2]), alpha};
}

} // namespace

BitmapPtr Bitmap::decode(std::string_view bytes)
{
    // stb takes the length as an int, so a longer input has to be refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw DataError("not a picture");

    int width = 0;
    int height = 0;
    // Asking for four channels gives opaque alpha to pictures without any. The pointer frees stb's
    // buffer even when an allocation below throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                              &height, nullptr, PIXEL_CHANNELS),
        stbi_image_free);
    if (!decoded)
        throw DataError("the picture is damaged or too large");

    std::vector<Pixel> pixels(static_cast<std::size_t>(width) * height);
    const stbi_uc* source = decoded.get();
    for (Pixel& pixel : pixels) {
        pixel = premultiplied(source);
        source += PIXEL_CHANNELS;
    }
    return std::make_shared<Bitmap>(width, height, std::move(pixels));
}

BitmapPtr Bitmap::scaled(double factor) const
{
    // Starts from the size in units, not pixels, and the result has density 1. A snapshot 200 wide
    // with 400 columns, scaled by 0.5, becomes 100 columns.
    const int width = truncate(_width * factor);
    const int height = truncate(_height * factor);
    if (width == _columns && height == _rows)
        return std::make_shared<Bitmap>(width, height, _pixels);

    // filled() refuses a side that is too large before stb runs. If the source's pixels were
    // released, the result stays transparent.
    std::vector<Pixel> pixels = std::move(filled(width, height)->_pixels);
    if (!pixels.empty() && !_pixels.empty()) {
        // The strides of 0 mean rows without gaps. The flag tells stb that colours are already
        // multiplied by alpha, so it must not do so again.
        stbir_resize_uint8_generic(reinterpret_cast<const unsigned char*>(_pixels.data()), _columns, _rows, 0,
                                   reinterpret_cast<unsigned char*>(pixels.data()), width, height, 0, PIXEL_CHANNELS,
                                   ALPHA_CHANNEL, STBIR_FLAG_ALPHA_PREMULTIPLIED, STBIR_EDGE_CLAMP,
                                   STBIR_FILTER_CATMULLROM, STBIR_COLORSPACE_LINEAR, nullptr);
    }

    // The filter overshoots at hard edges, where a colour above its alpha would glow.
    for (Pixel& pixel : pixels) {
        const std::uint8_t limit = pixel.alpha;
        pixel = {std::min(pixel.red, limit), std::min(pixel.green, limit), std::min(pixel.blue, limit), limit};
    }
    return std::make_shared<Bitmap>(width, height, std::move(pixels));
}

} // namespace vt
