#pragma once

#include "platform/host/ISoundOutput.h"

#include <vector>

namespace vt {

/// A sound output that finds out once a tick which of its sounds have ended.
class PolledSoundOutput : public ISoundOutput {
public:
    std::unique_ptr<ISoundChannel> play(Playback playback) final;

    void deliver();
    void abandon();

    /// A sound as the system plays it. Destroying it stops the sound.
    class Voice : public ISoundChannel {
    public:
        virtual bool hasEnded() const = 0;
    };

protected:
    virtual bool hasFreeChannel() const = 0;

    /// None for a sound that cannot be played, which then ends in the next tick.
    virtual std::unique_ptr<Voice> start(const Playback& playback) = 0;

private:
    struct Playing;
    class Channel;

    std::vector<std::weak_ptr<Playing>> _playing;
};

} // namespace vt
