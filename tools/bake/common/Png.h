#pragma once

#include "bake/common/Canvas.h"
#include "bake/common/Task.h"

namespace vt::bake {

enum class PngColours {
    All,      ///< for the gallery
    Few,      ///< at most 96: for many frames of one figure
    Palette,  ///< at most 256: for flat art
    Dithered, ///< at most 256, lightly dithered so that gradients show no bands
};

void writePng(Task& task, const Canvas& picture, const Path& file, PngColours colours = PngColours::Palette);

} // namespace vt::bake
