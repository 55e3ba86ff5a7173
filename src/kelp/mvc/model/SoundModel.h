#pragma once

#include "kelp/mvc/model/Model.h"
#include "platform/host/ISoundOutput.h"
#include "platform/load/Sound.h"

#include <map>

namespace vt {

/// What is playing, and how loud. Dropping a channel stops it.
class SoundModel : public Model {
public:
    bool isMuted = false;
    std::unique_ptr<ISoundChannel> musicChannel;
    double musicVolume = 1;
    std::map<std::shared_ptr<Sound>, std::unique_ptr<ISoundChannel>> sfxChannels;
    double sfxVolume = 1;
};

} // namespace vt
