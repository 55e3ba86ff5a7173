/*
 * Starts sounds and reports their ends when polled. The voice and the completion callback share
 * one record, owned by the channel that the caller receives; the output keeps only weak pointers.
 * Dropping the channel therefore stops the sound, and its callback never comes, while deliver()
 * calls back for those that ended by themselves.
 */
#include "hosts/common/PolledSoundOutput.h"

#include <algorithm>
#include <utility>

namespace vt {

namespace {

// Limits a volume to 0 to 1. The comparison is false for NaN, which becomes silence too.
double audibleVolume(double volume)
{
    return volume > 0 ? std::min(volume, 1.0) : 0;
}

} // namespace

struct PolledSoundOutput::Playing {
    std::unique_ptr<Voice> voice;
    std::function<void()> onComplete;
};

class PolledSoundOutput::Channel : public ISoundChannel {
public:
    explicit Channel(std::shared_ptr<Playing> playing)
        : _playing(std::move(playing))
    {
    }

    void setVolume(double volume) override
    {
        if (_playing->voice)
            _playing->voice->setVolume(audibleVolume(volume));
    }

private:
    std::shared_ptr<Playing> _playing;
};

std::unique_ptr<ISoundChannel> PolledSoundOutput::play(Playback playback)
{
    if (!hasFreeChannel())
        return nullptr;

    // A count of 0 still plays the sound once.
    playback.loops = std::max(playback.loops, 1U);
    playback.volume = audibleVolume(playback.volume);
    auto playing = std::make_shared<Playing>();
    playing->voice = start(playback);
    playing->onComplete = std::move(playback.onComplete);
    _playing.push_back(playing);
    return std::make_unique<Channel>(std::move(playing));
}

void PolledSoundOutput::deliver()
{
    // The list is emptied first, so a sound started by a callback joins the new list and waits for
    // the next call.
    for (const auto& weak : std::exchange(_playing, {})) {
        const auto playing = weak.lock();
        if (!playing)
            continue;
        if (playing->voice && !playing->voice->hasEnded()) {
            _playing.push_back(playing);
            continue;
        }
        playing->voice.reset();
        // The callback is moved out before it runs, so it runs once. The local pointer keeps the
        // record alive even if the callback drops the channel.
        if (const auto onComplete = std::exchange(playing->onComplete, {}))
            onComplete();
    }
}

void PolledSoundOutput::abandon()
{
    // Clearing the records in place stops the voices and discards the callbacks, while channels
    // still held simply ignore setVolume().
    for (const auto& weak : std::exchange(_playing, {})) {
        if (const auto playing = weak.lock())
            *playing = {};
    }
}

} // namespace vt
