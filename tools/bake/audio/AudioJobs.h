#pragma once

#include "bake/common/Plan.h"

namespace vt::bake {

/// The scores of audio/music and the recipes of audio/effects as levelled MP3 files, with their waveforms.
void addAudioJobs(Plan& plan);

} // namespace vt::bake
