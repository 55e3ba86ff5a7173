#include "core/commands/facebook/SocialCommand.h"

#include "platform/Runtime.h"

namespace vt {

namespace {

/// The run holds each wait, and the wait its command: a command holding its own would outlive a run that ends first.
struct SocialWaits {
    std::map<const SocialCommand*, Subscription> byCommand;
};

} // namespace

ISocialExtension* SocialCommand::extension()
{
    return Runtime::current().host().socialExtension();
}

ISocialBridge& SocialCommand::bridge()
{
    ISocialBridge* bridge = Runtime::current().host().socialBridge();
    if (!bridge)
        throw std::runtime_error("there is no way to the social network");
    return *bridge;
}

void SocialCommand::awaitEvent(EventHandler handler)
{
    auto listener = [self = shared(*this), handler = std::move(handler)](SocialEvent event, const Json& answer) {
        if (handler(event, answer))
            Runtime::shared<SocialWaits>().byCommand.erase(self.get());
    };
    Runtime::shared<SocialWaits>().byCommand[this] = extension()->events().listen(std::move(listener));
}

} // namespace vt
