#pragma once

#include "platform/host/IHost.h"

namespace vt {

/// Reads "page", "phone" or "standalone". Throws std::runtime_error for anything else.
Edition parseEdition(std::string_view name);

/// The facts of a real run: those given, the program's version and a fresh seed. The locale is such as "en-GB".
SystemInfo describeSystem(Edition edition, std::string_view locale, std::string runtimeVersion,
                          std::string applicationUrl);

} // namespace vt
