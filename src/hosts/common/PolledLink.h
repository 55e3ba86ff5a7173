#pragma once

#include "platform/host/ILocalLink.h"

#include <optional>

namespace vt {

/// A local link whose messages wait in the system until a tick collects them. Each travels as a JSON object with the
/// texts "caller", "method" and "argument".
class PolledLink : public ILocalLink {
public:
    Subscription connect(const std::string& name, Receiver receiver) final;
    void send(const std::string& name, const LinkMessage& message) final;

    /// Hands each receiver its waiting messages, up to a limit a tick. True when one reached the limit, so that more
    /// may wait for the next tick.
    bool deliver();

    /// The receiving end of one name, which it holds for as long as it lives.
    class Inbox {
    public:
        virtual ~Inbox() = default;
        /// The oldest message's bytes, if one waits.
        virtual std::optional<std::string> take() = 0;
    };

protected:
    /// None when the name cannot be had.
    virtual std::unique_ptr<Inbox> open(const std::string& name) = 0;
    virtual void transmit(const std::string& name, const std::string& bytes) = 0;

private:
    struct Connection;

    std::vector<std::weak_ptr<Connection>> _connections;
};

} // namespace vt
