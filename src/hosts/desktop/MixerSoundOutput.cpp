/*
 * Plays sounds on two routes of SDL_mixer. Prepared sounds, and unprepared ones that come while
 * the stream is busy, are decoded whole and take a mixer channel; otherwise an unprepared sound
 * takes the single music stream. Each playing sound is a Voice object, whose destruction stops it
 * and frees its channel or the stream.
 */
#include "hosts/desktop/MixerSoundOutput.h"

#include "platform/base/Numbers.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <climits>

namespace vt {

namespace {

constexpr int SAMPLE_RATE = 44'100;
constexpr int SPEAKERS = 2;
constexpr int BYTES_PER_FRAME = SPEAKERS * sizeof(Sint16);
constexpr int BUFFER_FRAMES = 1024;
constexpr int MIXER_CHANNELS = 32;

/// A channel stays in the second group until its voice is gone, so that it is never taken before its end was noticed.
constexpr int FREE_GROUP = 1;
constexpr int TAKEN_GROUP = 2;

// Volume 1.0 is the mixer's 128, so 0.5 becomes 64.
int mixerVolume(double volume)
{
    return roundToInt(volume * MIX_MAX_VOLUME);
}

int passCount(const Playback& playback)
{
    return static_cast<int>(std::min<std::uint32_t>(playback.loops, INT_MAX));
}

class ChunkVoice : public PolledSoundOutput::Voice {
public:
    // The mixer plays _heard, a copy of the chunk's header whose start can be moved without
    // touching the shared chunk. The samples still belong to _chunk, which therefore has to be
    // held while the voice lives.
    ChunkVoice(std::shared_ptr<Mix_Chunk> chunk, const Playback& playback)
        : _chunk(std::move(chunk))
        , _heard(*_chunk)
    {
        // An offset of 500 ms skips 22050 frames, or 88200 bytes. Whole frames keep left and right
        // in place, and the clamp turns an offset past the end into an empty sound.
        const int skippedFrames = std::clamp(truncate(playback.offsetMilliseconds * SAMPLE_RATE / 1000), 0,
                                             static_cast<int>(_heard.alen / BYTES_PER_FRAME));
        const Uint32 skippedBytes = skippedFrames * BYTES_PER_FRAME;
        _heard.abuf += skippedBytes;
        _heard.alen -= skippedBytes;

        Mix_GroupChannel(_channel, TAKEN_GROUP);
        Mix_Volume(_channel, mixerVolume(playback.volume));
        // The mixer counts repeats after the first pass, so three passes are given as 2.
        Mix_PlayChannel(_channel, &_heard, passCount(playback) - 1);
    }

    ~ChunkVoice() override
    {
        // The channel is halted first, since it reads from _heard, and only then offered to
        // others.
        Mix_HaltChannel(_channel);
        Mix_GroupChannel(_channel, FREE_GROUP);
    }

    void setVolume(double volume) override { Mix_Volume(_channel, mixerVolume(volume)); }
    bool hasEnded() const override { return Mix_Playing(_channel) == 0; }

private:
    std::shared_ptr<Mix_Chunk> _chunk;
    Mix_Chunk _heard;
    // Chosen before the constructor's body runs. A channel must be free by then: -1 would make the
    // mixer calls address all channels.
    int _channel = Mix_GroupAvailable(FREE_GROUP);
};

class StreamVoice : public PolledSoundOutput::Voice {
public:
    StreamVoice(std::shared_ptr<Mix_Music> music, const Playback& playback)
        : _music(std::move(music))
    {
        Mix_VolumeMusic(mixerVolume(playback.volume));
        // Here the count is of whole passes, with nothing subtracted, and the position is in
        // seconds: 1500 ms becomes 1.5.
        Mix_FadeInMusicPos(_music.get(), passCount(playback), 0, playback.offsetMilliseconds / 1000);
    }

    void setVolume(double volume) override { Mix_VolumeMusic(mixerVolume(volume)); }
    bool hasEnded() const override { return Mix_PlayingMusic() == 0; }

private:
    /// Freeing it stops it.
    std::shared_ptr<Mix_Music> _music;
};

} // namespace

MixerSoundOutput::MixerSoundOutput(ContentFolder content)
    : _content(std::move(content))
{
    // The 0 forbids any change of format, so the mixer converts to the device's needs and the
    // frame arithmetic above stays true.
    _hasDevice =
        _audio.isRunning() && Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, SPEAKERS, BUFFER_FRAMES, nullptr, 0) == 0;
    if (_hasDevice) {
        Mix_AllocateChannels(MIXER_CHANNELS);
        Mix_GroupChannels(0, MIXER_CHANNELS - 1, FREE_GROUP);
    }
}

MixerSoundOutput::~MixerSoundOutput()
{
    abandon();
    // Chunks in the map are let go while the mixer is still open.
    _prepared.clear();
    if (_hasDevice)
        Mix_CloseAudio();
    Mix_Quit();
}

void MixerSoundOutput::prepare(const std::string& url)
{
    if (_hasDevice && !_prepared.contains(url))
        _prepared.emplace(url, decode(url));
}

bool MixerSoundOutput::hasFreeChannel() const
{
    return _hasDevice && Mix_GroupAvailable(FREE_GROUP) >= 0;
}

std::unique_ptr<PolledSoundOutput::Voice> MixerSoundOutput::start(const Playback& playback)
{
    const auto prepared = _prepared.find(playback.url);
    if (prepared == _prepared.end() && _stream.expired())
        return stream(playback);

    auto chunk = prepared == _prepared.end() ? decode(playback.url) : prepared->second;
    return chunk ? std::make_unique<ChunkVoice>(std::move(chunk), playback) : nullptr;
}

std::unique_ptr<PolledSoundOutput::Voice> MixerSoundOutput::stream(const Playback& playback)
{
    const auto path = _content.pathOf(playback.url);
    Mix_Music* opened = path ? Mix_LoadMUS(path->c_str()) : nullptr;
    if (!opened)
        return nullptr;

    std::shared_ptr<Mix_Music> music(opened, Mix_FreeMusic);
    // The weak pointer expires with the voice that holds the music, which makes the stream
    // available again without further bookkeeping.
    _stream = music;
    return std::make_unique<StreamVoice>(std::move(music), playback);
}

std::shared_ptr<Mix_Chunk> MixerSoundOutput::decode(const std::string& url) const
{
    const auto path = _content.pathOf(url);
    return SdlHandle<Mix_Chunk>(path ? Mix_LoadWAV(path->c_str()) : nullptr, Mix_FreeChunk);
}

} // namespace vt
