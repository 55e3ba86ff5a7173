/*
 * Saves a canvas through Cairo and, unless all colours are to stay, has pngquant reduce the file
 * to a palette in place.
 */
#include "bake/common/Png.h"

#include "bake/common/Program.h"

namespace vt::bake {

void writePng(Task& task, const Canvas& picture, const Path& file, PngColours colours)
{
    // An error from any earlier drawing stays in the context, so this one check keeps a half-drawn
    // picture from being saved.
    cairo_status_t status = cairo_status(picture.context());
    if (status == CAIRO_STATUS_SUCCESS)
        status = cairo_surface_write_to_png(picture.surface(), task.output(file).c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        throw BakeError(file, cairo_status_to_string(status));

    if (colours != PngColours::All) {
        const char* dithering = colours == PngColours::Dithered ? "--floyd=0.5" : "--nofs";
        // Palette and Dithered share the limit of 256 and differ only in the dithering option.
        const char* count = colours == PngColours::Few ? "96" : "256";
        // The jobs already fill every core, and further threads would only spin.
        runProgram({"env", "OMP_NUM_THREADS=1", "pngquant", dithering, "--speed=4", "--strip", "--force", "--output",
                    file, count, "--", file});
    }
}

} // namespace vt::bake
