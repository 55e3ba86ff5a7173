/*
 * Ties the scripted parts of a test's machine into one host. The runtime reaches them through the
 * host interface, while the test holds the same objects and changes them between ticks. Answers
 * wait in the shared queue, the network and the sound output until deliverCompletions() lets them
 * out.
 */
#include "support/HeadlessHost.h"

#include "hosts/common/Addresses.h"
#include "hosts/desktop/Files.h"
#include "platform/base/Strings.h"

#include <cstdlib>
#include <iostream>

namespace vt::test {

HeadlessHost::HeadlessHost()
    : _info{.language = "en",
            .runtimeVersion = "Headless 1.0",
            .applicationVersion = "1.0.0",
            .applicationUrl = "http://127.0.0.1:8000/",
            .randomSeed = 1}
{
    usePort(8000);
}

void HeadlessHost::print(std::string_view line)
{
    _printed.emplace_back(line);
    if (std::getenv("VOSTRAND_ECHO"))
        std::cerr << line << '\n';
}

void HeadlessHost::deliverCompletions()
{
    _completions.deliver();
    _http.deliver();
    _sound.deliver();
}

void HeadlessHost::abandonRequests()
{
    // Drops what is still waiting, so that no callback of an ended run reaches the next one.
    _completions.clear();
    _http.abandon();
    _sound.abandon();
}

void HeadlessHost::setEdition(Edition edition)
{
    _info.edition = edition;
    if (edition == Edition::Phone) {
        _window.setSize(1136, 640);
        setSocialExtension(_social);
    } else {
        _window.setSize(960, 550);
        setSocialBridge(_social);
    }
}

void HeadlessHost::usePort(int port)
{
    // The settings are parsed afresh, so earlier changes through editSettings() are lost and the
    // signing value must be set again.
    const std::string example = readFile(VOSTRAND_SOURCE_DIR "/settings.example.json").value_or("");
    _settings = Json::parse(withPort(example, std::to_string(port)));
    _settings.set("SigningValue", "OnlyForTheTests000000000");
}

void HeadlessHost::setSocialExtension(ISocialExtension& extension)
{
    // One pointer is set and the other cleared, so the runtime finds exactly one way to the social
    // service.
    _extension = &extension;
    _bridge = nullptr;
}

void HeadlessHost::setSocialBridge(ISocialBridge& bridge)
{
    _extension = nullptr;
    _bridge = &bridge;
}

std::vector<std::string> HeadlessHost::printed(std::string_view text) const
{
    auto matching = _printed;
    std::erase_if(matching, [&](const std::string& line) { return !contains(line, text); });
    return matching;
}

} // namespace vt::test
