#pragma once

#include "bake/common/Canvas.h"
#include "bake/common/Task.h"

namespace vt::bake {

enum class PngColours {
    All,      ///< for the gallery
    Palette,  ///< at most 256, and the smallest file: for flat art
    Dithered, ///< at most 256, lightly dithered so that gradients show no bands
};

void writePng(Task& task, const Canvas& picture, const Path& file, PngColours colours = PngColours::Palette);

} // namespace vt::bake
