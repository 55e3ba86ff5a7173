/*
 * Gathers the facts about a run and turns an edition's name into its value.
 */
#include "hosts/common/SystemInfo.h"

#include <random>
#include <stdexcept>

namespace vt {

Edition parseEdition(std::string_view name)
{
    // Names must match exactly, so "Page" is refused like any unknown word.
    if (name == "page")
        return Edition::WebPage;
    if (name == "phone")
        return Edition::Phone;
    if (name == "standalone")
        return Edition::Standalone;
    throw std::runtime_error("the edition is page, phone or standalone, not \"" + std::string(name) + '"');
}

SystemInfo describeSystem(Edition edition, std::string_view locale, std::string runtimeVersion,
                          std::string applicationUrl)
{
    // Both "en-GB" and "en_GB.UTF-8" give "en". Without a separator the whole text is taken. The
    // locale "C" leaves a single letter, and an empty one nothing, so both fall back to "en".
    const std::string_view language = locale.substr(0, locale.find_first_of("-_."));
    std::random_device entropy;
    return {
        .edition = edition,
        .language = std::string(language.size() < 2 ? "en" : language),
        .runtimeVersion = std::move(runtimeVersion),
        .applicationVersion = VOSTRAND_VERSION,
        .applicationUrl = std::move(applicationUrl),
        .randomSeed = std::uniform_int_distribution<std::uint64_t>()(entropy),
    };
}

} // namespace vt
