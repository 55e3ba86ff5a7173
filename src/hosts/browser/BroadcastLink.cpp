/*
 * Carries the local link over a bridge object in the page, which opens an inbox for a name and
 * sends bytes under one. Messages wait on the page's side until take() fetches them one by one.
 */
#include "hosts/browser/BroadcastLink.h"

namespace vt {

namespace {

class BroadcastInbox : public PolledLink::Inbox {
public:
    explicit BroadcastInbox(ScriptValue inbox)
        : _inbox(std::move(inbox))
    {
    }

    // The channel stays open exactly as long as this object lives.
    ~BroadcastInbox() override { _inbox.call<void>("close"); }

    std::optional<std::string> take() override
    {
        // Anything but a string means that nothing waits; an empty string still counts as a
        // message.
        const auto text = _inbox.call<ScriptValue>("take");
        return text.isString() ? std::optional(text.as<std::string>()) : std::nullopt;
    }

private:
    ScriptValue _inbox;
};

} // namespace

BroadcastLink::BroadcastLink(ScriptValue bridge)
    : _bridge(std::move(bridge))
{
}

std::unique_ptr<PolledLink::Inbox> BroadcastLink::open(const std::string& name)
{
    auto inbox = _bridge.call<ScriptValue>("open", name);
    return inbox.isNull() ? nullptr : std::make_unique<BroadcastInbox>(std::move(inbox));
}

void BroadcastLink::transmit(const std::string& name, const std::string& bytes)
{
    _bridge.call<void>("send", name, bytes);
}

} // namespace vt
