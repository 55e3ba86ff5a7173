/*
 * Stores both volumes under the names that GetLocalState requires; a file lacking either one would
 * be refused there and the defaults used.
 */
#include "core/mobile/commands/SaveVolumeState.h"

#include "core/mobile/commands/StateFile.h"
#include "kelp/mvc/proxies/SoundProxy.h"

namespace vt {

void SaveVolumeState::execute(const Notification&)
{
    Json volumes;
    volumes.set(StateFile::MUSIC_VOLUME, getSoundProxy()->getMusicVolume());
    volumes.set(StateFile::SFX_VOLUME, getSoundProxy()->getSFXVolume());
    StateFile::volumes().write(volumes);
}

} // namespace vt
