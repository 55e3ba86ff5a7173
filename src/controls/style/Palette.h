/*
 * Holds the interface's colours as 0xRRGGBB constants, inline so that the files that include them
 * share one definition of each.
 */
#pragma once

#include "platform/display/Color.h"

namespace vt::Palette {

// The colours of the interface.

inline constexpr Color WHITE = 0xFFFFFF;
inline constexpr Color BLACK = 0x000000;
inline constexpr Color INK = 0x2E2825;
inline constexpr Color BROWN = 0x8E7E77;
inline constexpr Color DARK_BROWN = 0x54463F;
inline constexpr Color BEIGE = 0xDDD5C2;
inline constexpr Color OLIVE = 0xCFCE69;
inline constexpr Color ORANGE = 0xE8702A;

} // namespace vt::Palette
