#pragma once

#include "platform/host/IHost.h"
#include "support/HeadlessWindow.h"
#include "support/MemoryLink.h"
#include "support/MemoryStorage.h"
#include "support/RecordedSound.h"
#include "support/ScriptedHttp.h"
#include "support/ScriptedSocial.h"
#include "support/VirtualClock.h"

namespace vt::test {

/// A host that the test controls: virtual time, scripted input and network, recorded sound. It can serve one runtime
/// after another, as a device outlives a run.
class HeadlessHost : public IHost {
public:
    /// The web-page edition with the example settings, as on port 8000, and a signing value of its own.
    HeadlessHost();

    const SystemInfo& info() const override { return _info; }
    const Json& settings() const override { return _settings; }
    VirtualClock& clock() override { return _clock; }
    HeadlessWindow& window() override { return _window; }
    ScriptedHttp& http() override { return _http; }
    RecordedSound& sound() override { return _sound; }
    MemoryStorage& storage() override { return _storage; }
    MemoryLink& localLink() override { return _link; }
    ISocialExtension* socialExtension() override { return _extension; }
    ISocialBridge* socialBridge() override { return _bridge; }
    void print(std::string_view line) override;
    void firstScreenShown() override { _hasShownFirstScreen = true; }
    void deliverCompletions() override;
    void abandonRequests() override;

    /// Also gives the edition's usual screen, and its usual way to social(): the extension on a phone, else the bridge.
    void setEdition(Edition edition);
    SystemInfo& editInfo() { return _info; }
    Json& editSettings() { return _settings; }
    /// Goes back to the example settings, for local services on this port.
    void usePort(int port);

    ScriptedSocial& social() { return _social; }
    /// Either takes the place of both. It must outlive the runtime.
    void setSocialExtension(ISocialExtension& extension);
    void setSocialBridge(ISocialBridge& bridge);

    /// The lines printed so far that contain the text. VOSTRAND_ECHO in the environment shows them on the terminal.
    std::vector<std::string> printed(std::string_view text = {}) const;
    bool hasPrinted(std::string_view text) const { return !printed(text).empty(); }
    void forgetPrinted() { _printed.clear(); }

    bool hasShownFirstScreen() const { return _hasShownFirstScreen; }

private:
    SystemInfo _info;
    Json _settings;
    CompletionQueue _completions;
    VirtualClock _clock;
    HeadlessWindow _window;
    ScriptedHttp _http{_clock};
    RecordedSound _sound{_clock};
    MemoryStorage _storage;
    MemoryLink _link{_completions};
    ScriptedSocial _social{_completions};
    ISocialExtension* _extension = nullptr;
    ISocialBridge* _bridge = &_social;
    std::vector<std::string> _printed;
    bool _hasShownFirstScreen = false;
};

} // namespace vt::test
