/*
 * Helps to tell server addresses from content files, and to trim or complete them.
 */
#include "hosts/common/Addresses.h"

#include "platform/base/Strings.h"

namespace vt {

bool isAbsoluteAddress(std::string_view url)
{
    const std::string lowered = toLower(std::string(url));
    return lowered.starts_with("http://") || lowered.starts_with("https://");
}

std::string_view withoutQuery(std::string_view url)
{
    // Without either mark the search gives npos, and the whole address is kept.
    return url.substr(0, url.find_first_of("?#"));
}

std::string withPort(std::string settingsText, std::string_view port)
{
    constexpr std::string_view PLACEHOLDER = "{port}";
    // The search goes on behind the inserted port, so inserted text is not searched again.
    for (auto at = settingsText.find(PLACEHOLDER); at != std::string::npos;
         at = settingsText.find(PLACEHOLDER, at + port.size()))
        settingsText.replace(at, PLACEHOLDER.size(), port);
    return settingsText;
}

} // namespace vt
