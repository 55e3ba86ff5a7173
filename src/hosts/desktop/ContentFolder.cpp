/*
 * Turns a relative address into a path below the root and answers with the file's bytes. A refused
 * address and an unreadable file give the same 404.
 */
#include "hosts/desktop/ContentFolder.h"

#include "hosts/common/Addresses.h"
#include "hosts/desktop/Files.h"
#include "platform/base/Strings.h"

#include <algorithm>

namespace vt {

ContentFolder::ContentFolder(std::string root)
    : _root(std::move(root))
{
}

std::optional<std::string> ContentFolder::pathOf(const std::string& url) const
{
    const std::string relative(withoutQuery(url));
    const auto steps = split(relative, '/');
    // Whole steps are compared, so "a..b" passes and "a/../b" does not. A zero byte would end the
    // path early in a C call.
    if (relative.find('\0') != std::string::npos || std::find(steps.begin(), steps.end(), "..") != steps.end())
        return std::nullopt;
    return _root + '/' + relative;
}

HttpResponse ContentFolder::fetch(const std::string& url) const
{
    if (const auto path = pathOf(url)) {
        if (auto bytes = readFile(*path))
            return {.status = 200, .body = std::move(*bytes)};
    }
    return {.status = 404};
}

} // namespace vt
