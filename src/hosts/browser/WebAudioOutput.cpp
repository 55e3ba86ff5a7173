/*
 * Starts sounds in the page and wraps each one as a voice, which the base class can poll for its
 * end.
 */
#include "hosts/browser/WebAudioOutput.h"

namespace vt {

namespace {

class WebAudioVoice : public PolledSoundOutput::Voice {
public:
    explicit WebAudioVoice(ScriptValue voice)
        : _voice(std::move(voice))
    {
    }

    // Dropping the voice silences it, so it must be kept for as long as the sound should play.
    ~WebAudioVoice() override { _voice.call<void>("stop"); }

    void setVolume(double volume) override { _voice.call<void>("setVolume", volume); }
    bool hasEnded() const override { return _voice["hasEnded"].as<bool>(); }

private:
    ScriptValue _voice;
};

} // namespace

WebAudioOutput::WebAudioOutput(ScriptValue bridge)
    : _bridge(std::move(bridge))
{
}

std::unique_ptr<PolledSoundOutput::Voice> WebAudioOutput::start(const Playback& playback)
{
    // The page takes the offset in seconds: 2000 milliseconds become 2.
    return std::make_unique<WebAudioVoice>(_bridge.call<ScriptValue>(
        "play", playback.url, playback.offsetMilliseconds / 1000, playback.loops, playback.volume));
}

} // namespace vt
