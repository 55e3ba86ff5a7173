#pragma once

#include "bake/audio/Sound.h"
#include "bake/common/Canvas.h"

namespace vt::bake {

/// A picture of the sound's peaks, with its mean power inside them. The picture's height is full scale.
Canvas drawWaveform(const Sound& sound, int width);

} // namespace vt::bake
