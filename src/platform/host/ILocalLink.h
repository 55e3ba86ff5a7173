#pragma once

#include "platform/base/Subscription.h"

#include <functional>
#include <string>

namespace vt {

/// A call from one program on this machine to another.
struct LinkMessage {
    /// Who the sender says it is.
    std::string caller;
    std::string method;
    std::string argument;
};

/// Named one-way links between programs of the same user. What is not a message is dropped on arrival.
class ILocalLink {
public:
    using Receiver = std::function<void(const LinkMessage&)>;

    virtual ~ILocalLink() = default;

    /// Receives under the name while the subscription is held. It is empty when a running program has that name.
    virtual Subscription connect(const std::string& name, Receiver receiver) = 0;

    /// Nothing happens when nobody receives under the name.
    virtual void send(const std::string& name, const LinkMessage& message) = 0;
};

} // namespace vt
