/*
 * Writes a bitmap through stb, whose code is compiled in here as static functions.
 */
#include "support/Png.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include <stdexcept>

namespace vt::test {

void writePng(const Bitmap& bitmap, const std::string& path)
{
    // The pixel size serves as the channel count; stride 0 means tightly packed rows.
    if (!stbi_write_png(path.c_str(), bitmap.columns(), bitmap.rows(), sizeof(Pixel), bitmap.pixels().data(), 0))
        throw std::runtime_error("cannot write " + path);
}

} // namespace vt::test
