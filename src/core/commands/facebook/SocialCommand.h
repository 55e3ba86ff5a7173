#pragma once

#include "core/commands/VTCommand.h"
#include "platform/host/ISocialBridge.h"
#include "platform/host/ISocialExtension.h"

namespace vt {

/// The base of the commands that talk to the social network: through the host's extension where there is one, and
/// otherwise through the browser's SDK.
class SocialCommand : public VTCommand {
protected:
    /// Says whether the event was the one that was waited for.
    using EventHandler = std::function<bool(SocialEvent event, const Json& answer)>;

    /// None where the SDK is the way.
    static ISocialExtension* extension();

    /// Throws std::runtime_error on a host that has none.
    static ISocialBridge& bridge();

    /// Keeps this command alive, and the handler listening to the extension, until the handler returns true.
    void awaitEvent(EventHandler handler);
};

} // namespace vt
