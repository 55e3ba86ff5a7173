#pragma once

#include <string>
#include <string_view>

namespace vt {

/// Whether the address names a server, rather than a file of the game's content.
bool isAbsoluteAddress(std::string_view url);

/// The address without its query and fragment.
std::string_view withoutQuery(std::string_view url);

/// The text of a settings file with the local services' port in place of every "{port}".
std::string withPort(std::string settingsText, std::string_view port);

} // namespace vt
