/*
 * Carries messages between named ends through the host's completion queue, so none arrives inside
 * send().
 */
#include "support/MemoryLink.h"

namespace vt::test {

MemoryLink::MemoryLink(CompletionQueue& completions)
    : _completions(completions)
{
}

Subscription MemoryLink::connect(const std::string& name, Receiver receiver)
{
    auto& receivers = _receivers[name];
    // A name has one receiver at a time; a second gets an empty subscription.
    return receivers.listenerCount() == 0 ? receivers.listen(std::move(receiver)) : Subscription();
}

void MemoryLink::send(const std::string& name, const LinkMessage& message)
{
    _completions.push([this, name, message] { _receivers[name].emit(message); });
}

} // namespace vt::test
