/*
 * Turns environment variables into a complete DesktopOptions, filling each gap with a default. The
 * edition is worked out before the rest because the default screen depends on it. A malformed
 * screen or settings file ends in an exception, while a missing settings file is accepted.
 */
#include "hosts/desktop/DesktopOptions.h"

#include "hosts/common/Addresses.h"
#include "hosts/common/SystemInfo.h"
#include "hosts/desktop/Files.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace vt {

namespace {

// A variable that is set but empty counts as missing, so the fallback applies to it too.
std::string environmentOr(const char* name, const std::string& fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

ScreenSize usualScreen(Edition edition)
{
    switch (edition) {
    case Edition::Phone: return USUAL_PHONE_SCREEN;
    case Edition::Standalone: return STANDALONE_SCREEN;
    default: return WEB_PAGE_SCREEN;
    }
}

ScreenSize screenOption(Edition edition)
{
    const std::string text = environmentOr("VOSTRAND_SCREEN", "");
    if (text.empty())
        return usualScreen(edition);
    if (const auto size = parseScreenSize(text))
        return *size;
    throw std::runtime_error("a screen is given as WIDTHxHEIGHT, such as 1136x640, not \"" + text + '"');
}

Json readSettings(const std::string& path)
{
    // An absent or unreadable file gives a default Json. The port is put into the text before
    // parsing, so the parser sees the finished values.
    const auto text = readFile(path);
    try {
        return text ? Json::parse(withPort(*text, environmentOr("VOSTRAND_PORT", "8000"))) : Json();
    } catch (const DataError&) {
        // The parser's own words may quote the file, which holds the signing value.
        throw std::runtime_error(path + " is not valid JSON");
    }
}

} // namespace

DesktopOptions DesktopOptions::fromEnvironment()
{
    // The program lies in build/PRESET, beside build/content.
    const auto buildFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    // With XDG_DATA_HOME unset and HOME=/home/ann this is /home/ann/.local/share, and storage goes
    // to /home/ann/.local/share/vostrand.
    const std::string dataHome = environmentOr("XDG_DATA_HOME", environmentOr("HOME", ".") + "/.local/share");
    const Edition edition = parseEdition(environmentOr("VOSTRAND_EDITION", "page"));
    // The user's number keeps link folders apart in a shared /tmp: user 1000 gets
    // /tmp/vostrand-1000.
    return {
        .edition = edition,
        .screen = screenOption(edition),
        .locale = environmentOr("LANG", ""),
        .playerName = environmentOr("VOSTRAND_PLAYER", environmentOr("USER", "Player")),
        .contentFolder = environmentOr("VOSTRAND_CONTENT", buildFolder / "content"),
        .storageFolder = environmentOr("VOSTRAND_STORAGE", dataHome + "/vostrand"),
        .linkFolder = environmentOr("XDG_RUNTIME_DIR", "/tmp") + "/vostrand-" + std::to_string(geteuid()),
        .settings = readSettings(environmentOr("VOSTRAND_SETTINGS", buildFolder.parent_path() / "settings.json")),
    };
}

} // namespace vt
