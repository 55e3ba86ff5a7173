#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vt {

/// One playing of a sound. Destroying it stops the sound, and its completion is then never called.
class ISoundChannel {
public:
    virtual ~ISoundChannel() = default;
    virtual void setVolume(double volume) = 0;
};

struct Playback {
    /// The address of an MP3 file in the game's content.
    std::string url;
    double offsetMilliseconds = 0;
    /// How often the sound is heard, without a gap; 0 counts as 1.
    std::uint32_t loops = 1;
    double volume = 1;
    /// Called from IHost::deliverCompletions() once the sound has ended, or has turned out to be unplayable.
    std::function<void()> onComplete;
};

class ISoundOutput {
public:
    virtual ~ISoundOutput() = default;

    /// Fetches and decodes a short sound in advance, so that it plays without delay.
    virtual void prepare(const std::string& url) = 0;

    /// A sound that was not prepared starts when it has arrived. None without a device or a free channel.
    virtual std::unique_ptr<ISoundChannel> play(Playback playback) = 0;
};

} // namespace vt
