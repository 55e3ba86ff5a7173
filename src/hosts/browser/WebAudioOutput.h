/*
 * Declares a sound output that leaves loading and playing to a bridge in the page.
 */
#pragma once

#include "hosts/browser/ScriptValue.h"
#include "hosts/common/PolledSoundOutput.h"

namespace vt {

/// Sound through Web Audio.
class WebAudioOutput : public PolledSoundOutput {
public:
    explicit WebAudioOutput(ScriptValue bridge);

    void prepare(const std::string& url) override { _bridge.call<void>("prepare", url); }

private:
    // No voices are counted: a channel is free whenever the page reports a sound device.
    bool hasFreeChannel() const override { return _bridge["hasDevice"].as<bool>(); }
    std::unique_ptr<Voice> start(const Playback& playback) override;

    ScriptValue _bridge;
};

} // namespace vt
