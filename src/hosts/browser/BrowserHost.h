#pragma once

#include "hosts/browser/BroadcastLink.h"
#include "hosts/browser/BrowserStorage.h"
#include "hosts/browser/CanvasWindow.h"
#include "hosts/browser/FetchHttpClient.h"
#include "hosts/browser/FrameClock.h"
#include "hosts/browser/SdkSocialBridge.h"
#include "hosts/browser/WebAudioOutput.h"
#include "hosts/common/NewsGate.h"
#include "hosts/common/StandInSocialExtension.h"
#include "platform/host/IHost.h"

namespace vt {

/// The game in a web page.
class BrowserHost : public IHost {
public:
    /// Takes the object that web/page.js hands to the program.
    explicit BrowserHost(const ScriptValue& page);

    const SystemInfo& info() const override { return _info; }
    const Json& settings() const override { return _settings; }
    IClock& clock() override { return _clock; }
    CanvasWindow& window() override { return _window; }
    IHttpClient& http() override { return _http; }
    ISoundOutput& sound() override { return _sound; }
    IStorage& storage() override { return _storage; }
    ILocalLink& localLink() override { return _link; }
    ISocialExtension* socialExtension() override { return isPhone() ? &_standIn : nullptr; }
    ISocialBridge* socialBridge() override { return isPhone() ? nullptr : &_sdk; }
    void print(std::string_view line) override { _page.call<void>("print", std::string(line)); }
    void firstScreenShown() override { _page.call<void>("firstScreenShown"); }
    void deliverCompletions() override;
    void abandonRequests() override;

    /// Before the ticks of a frame, with what the page passes: the frame's time, the canvas's size in real pixels and
    /// the page's count of what its bridges have queued for the program. Each costs a call to ask for, and the
    /// bridges are asked only when the count has moved.
    void beginFrame(double nowMilliseconds, ScreenSize canvas, std::uint32_t newsCount);

private:
    bool isPhone() const { return _info.edition == Edition::Phone; }

    ScriptValue _page;
    SystemInfo _info;
    Json _settings;
    FrameClock _clock;
    NewsGate _news;
    CanvasWindow _window;
    FetchHttpClient _http;
    WebAudioOutput _sound;
    BrowserStorage _storage;
    BroadcastLink _link;
    SdkSocialBridge _sdk;
    CompletionQueue _completions;
    StandInSocialExtension _standIn;
};

} // namespace vt
