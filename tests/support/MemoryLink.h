#pragma once

#include "hosts/common/CompletionQueue.h"
#include "platform/base/Signal.h"
#include "platform/host/ILocalLink.h"

#include <map>

namespace vt::test {

/// Links within the process. A test plays the other program by connecting and sending itself.
class MemoryLink : public ILocalLink {
public:
    explicit MemoryLink(CompletionQueue& completions);

    Subscription connect(const std::string& name, Receiver receiver) override;
    void send(const std::string& name, const LinkMessage& message) override;

private:
    CompletionQueue& _completions;
    std::map<std::string, Signal<const LinkMessage&>> _receivers;
};

} // namespace vt::test
