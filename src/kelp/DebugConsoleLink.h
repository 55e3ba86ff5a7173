#pragma once

#include "platform/base/Subscription.h"

#include <string>

namespace vt {

/// Answers the external debug console over the host's local link. The console may ask for the framework's versions and
/// for nothing else; log lines never travel this way.
class DebugConsoleLink {
public:
    /// Answers go to the link of that name.
    explicit DebugConsoleLink(const std::string& connectionName);

    /// False when another running program has the console's link already.
    bool isConnected() const { return static_cast<bool>(_receiving); }

    static std::string versionLines();

private:
    Subscription _receiving;
};

} // namespace vt
