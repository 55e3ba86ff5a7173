#pragma once

#include "bake/common/Files.h"

#include <cctype>

namespace vt::bake {

/// Whether the game knows the drawing by its name. One in lower case is only a part that other drawings show.
inline bool isAsset(const Path& drawing)
{
    return std::isupper(static_cast<unsigned char>(drawing.filename().string().front())) != 0;
}

} // namespace vt::bake
