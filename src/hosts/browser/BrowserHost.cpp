/*
 * Builds the host's services from the page's bridges and moves their news into the program. In
 * each frame beginFrame() has to come first, since it sets the time, the canvas size and the news
 * count that the later steps rely on.
 */
#include "hosts/browser/BrowserHost.h"

#include "hosts/common/SystemInfo.h"

namespace vt {

// The members' order matters: isPhone() reads _info, so that must exist before _window, and
// _standIn is built from four members declared before it.
BrowserHost::BrowserHost(const ScriptValue& page)
    : _page(page)
    , _info(describeSystem(parseEdition(page["edition"].as<std::string>()), page["locale"].as<std::string>(),
                           "WebAssembly", page["address"].as<std::string>()))
    , _settings(Json::parse(page["settings"].as<std::string>()))
    , _window(page["window"], isPhone(), _news)
    , _http(page["http"])
    , _sound(page["sound"])
    , _storage(page["storage"])
    , _link(page["link"])
    , _sdk(page["social"])
    , _standIn(_settings["SocialStandInUrl"].text(), _http, _storage, _completions,
               [page] { return page.call<std::string>("askName"); })
{
}

void BrowserHost::beginFrame(double nowMilliseconds, ScreenSize canvas, std::uint32_t newsCount)
{
    _clock.setFrameTime(nowMilliseconds);
    _window.setSurfaceSize(canvas);
    _news.beginFrame(newsCount);
}

void BrowserHost::deliverCompletions()
{
    if (_news.isOpen()) {
        _window.deliver();
        _http.deliver();
        // Every sound here has a voice in the page, whose end the page counts.
        _sound.deliver();
        const bool isLeft = _link.deliver();
        _sdk.deliver();
        // Tells the gate whether the link still holds something, which a page count that stands
        // still would not show.
        _news.asked(isLeft);
    }
    // These calls are queued inside the program and not counted by the page, so they are delivered
    // even while the gate is closed.
    _completions.deliver();
}

void BrowserHost::abandonRequests()
{
    _http.abandon();
    _sound.abandon();
    _sdk.abandon();
    _completions.clear();
}

} // namespace vt
