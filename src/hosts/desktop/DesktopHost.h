/*
 * Bundles the parts that the game needs from a desktop machine into one IHost and hands them out
 * by reference. The accessors create nothing: callers share the same clock, window and sound
 * output for as long as the host lives, and must not keep a reference beyond that.
 */
#pragma once

#include "hosts/common/StandInSocialExtension.h"
#include "hosts/common/SystemClock.h"
#include "hosts/desktop/DesktopHttpClient.h"
#include "hosts/desktop/DesktopOptions.h"
#include "hosts/desktop/FileStorage.h"
#include "hosts/desktop/MixerSoundOutput.h"
#include "hosts/desktop/SdlWindow.h"
#include "hosts/desktop/SocketLink.h"

namespace vt {

/// The game in a window of its own.
class DesktopHost : public IHost {
public:
    explicit DesktopHost(const DesktopOptions& options);

    const SystemInfo& info() const override { return _info; }
    const Json& settings() const override { return _settings; }
    IClock& clock() override { return _clock; }
    SdlWindow& window() override { return _window; }
    IHttpClient& http() override { return _http; }
    ISoundOutput& sound() override { return _sound; }
    IStorage& storage() override { return _storage; }
    ILocalLink& localLink() override { return _link; }
    ISocialExtension* socialExtension() override { return &_standIn; }
    // There is no bridge here, so a caller has to check for null before using it.
    ISocialBridge* socialBridge() override { return nullptr; }
    void print(std::string_view line) override;
    void firstScreenShown() override { }
    void deliverCompletions() override;
    void abandonRequests() override;

private:
    // Members are built in this order and destroyed in reverse, so a part may rely on those above
    // it.
    SystemInfo _info;
    Json _settings;
    SystemClock _clock;
    SdlWindow _window;
    DesktopHttpClient _http;
    MixerSoundOutput _sound;
    FileStorage _storage;
    SocketLink _link;
    CompletionQueue _completions;
    StandInSocialExtension _standIn;
};

} // namespace vt
