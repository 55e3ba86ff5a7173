#pragma once

#include "hosts/browser/ScriptValue.h"
#include "hosts/common/PolledLink.h"

namespace vt {

/// The local link as broadcast channels, which reach the other pages of the same origin. Pages share a name, so only
/// one that this page holds already counts as taken.
class BroadcastLink : public PolledLink {
public:
    explicit BroadcastLink(ScriptValue bridge);

private:
    std::unique_ptr<Inbox> open(const std::string& name) override;
    void transmit(const std::string& name, const std::string& bytes) override;

    ScriptValue _bridge;
};

} // namespace vt
