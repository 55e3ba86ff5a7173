/*
 * Carries messages between named ends as JSON text. A connection joins the inbox of one name to
 * its receiver and lives as long as the subscription given to the caller, since the link itself
 * keeps only weak pointers. Nothing arrives by itself: deliver() has to be called to take the
 * waiting bytes, decode them and call the receivers.
 */
#include "hosts/common/PolledLink.h"

#include "platform/data/Json.h"

namespace vt {

namespace {

/// A flood of messages must not hold up a frame.
constexpr int MAX_MESSAGES_PER_TICK = 16;

// Bytes that raise a DataError give none. The connection then drops them, though they still count
// towards the limit.
std::optional<LinkMessage> decodeLinkMessage(std::string_view bytes)
{
    try {
        const Json json = Json::parse(bytes);
        return LinkMessage{json.requireText("caller"), json.requireText("method"), json["argument"].text()};
    } catch (const DataError&) {
        return std::nullopt;
    }
}

} // namespace

struct PolledLink::Connection : Subscription::Token {
    std::unique_ptr<Inbox> inbox;
    Receiver receiver;

    /// True when it stopped at the limit.
    bool deliver()
    {
        for (int count = 0; count < MAX_MESSAGES_PER_TICK; ++count) {
            // Checked before each message, because a receiver may end its own subscription while
            // handling one.
            if (!isActive())
                return false;
            const auto bytes = inbox->take();
            if (!bytes)
                return false;
            if (const auto message = decodeLinkMessage(*bytes))
                receiver(*message);
        }
        return true;
    }
};

Subscription PolledLink::connect(const std::string& name, Receiver receiver)
{
    auto connection = std::make_shared<Connection>();
    connection->inbox = open(name);
    if (!connection->inbox)
        return {};
    connection->receiver = std::move(receiver);
    _connections.push_back(connection);
    return Subscription(std::move(connection));
}

void PolledLink::send(const std::string& name, const LinkMessage& message)
{
    const Json json =
        Json::object({{"caller", message.caller}, {"method", message.method}, {"argument", message.argument}});
    transmit(name, json.serialize());
}

bool PolledLink::deliver()
{
    std::erase_if(_connections, [](const auto& connection) { return connection.expired(); });
    // A receiver may connect another name during the loop, which would upset iteration over the
    // list itself.
    const auto snapshot = _connections;
    bool isLeft = false;
    for (const auto& weak : snapshot) {
        // The call stands first, or an earlier true would short-circuit it and leave this
        // connection undelivered.
        if (const auto connection = weak.lock())
            isLeft = connection->deliver() || isLeft;
    }
    return isLeft;
}

} // namespace vt
