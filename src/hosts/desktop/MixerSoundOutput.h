#pragma once

#include "hosts/common/PolledSoundOutput.h"
#include "hosts/desktop/ContentFolder.h"
#include "hosts/desktop/SdlSubsystem.h"

#include <map>

struct Mix_Chunk;

namespace vt {

/// Sound through SDL_mixer. Prepared sounds are decoded once and kept. Any other, which is music, is decoded while it
/// plays, so that it starts at once. It must outlive its channels.
class MixerSoundOutput : public PolledSoundOutput {
public:
    explicit MixerSoundOutput(ContentFolder content);
    ~MixerSoundOutput() override;

    bool hasDevice() const { return _hasDevice; }
    void prepare(const std::string& url) override;

private:
    bool hasFreeChannel() const override;
    std::unique_ptr<Voice> start(const Playback& playback) override;

    std::unique_ptr<Voice> stream(const Playback& playback);
    std::shared_ptr<Mix_Chunk> decode(const std::string& url) const;

    ContentFolder _content;
    SdlSubsystem _audio{SDL_INIT_AUDIO};
    bool _hasDevice = false;
    /// Null for a sound that is missing or damaged.
    std::map<std::string, std::shared_ptr<Mix_Chunk>> _prepared;
    /// The mixer has one stream, which is in use while this lives.
    std::weak_ptr<void> _stream;
};

} // namespace vt
