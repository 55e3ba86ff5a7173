/*
 * Joins the desktop's window, network, sound, storage and links into one host, set up from the
 * options. The parts are polled: deliverCompletions() gives each its turn.
 */
#include "hosts/desktop/DesktopHost.h"

#include "hosts/common/SystemInfo.h"

#include <iostream>

namespace vt {

DesktopHost::DesktopHost(const DesktopOptions& options)
    : _info(describeSystem(options.edition, options.locale, std::string("Desktop ") + SDL_GetPlatform(),
                           "file://" + options.contentFolder + '/'))
    , _settings(options.settings)
    , _window(options.screen, options.edition == Edition::Phone)
    , _http(ContentFolder(options.contentFolder), _clock)
    , _sound(ContentFolder(options.contentFolder))
    , _storage(options.storageFolder)
    , _link(options.linkFolder)
    , _standIn(_settings["SocialStandInUrl"].text(), _http, _storage, _completions,
               [name = options.playerName] { return name; })
{
    // A missing icon gives an empty body, which is passed on as it is.
    _window.setIcon(ContentFolder(options.contentFolder).fetch("icon.png").body);
    if (!_sound.hasDevice())
        std::cerr << "No sound device was found, so the game runs silent.\n";
}

void DesktopHost::print(std::string_view line)
{
    std::cout << line << '\n' << std::flush;
}

void DesktopHost::deliverCompletions()
{
    _window.deliver();
    _http.deliver();
    _sound.deliver();
    _link.deliver();
    // This comes last, so completions queued by the callbacks above need not wait for the next
    // call.
    _completions.deliver();
}

void DesktopHost::abandonRequests()
{
    _http.abandon();
    _sound.abandon();
    _completions.clear();
}

} // namespace vt
