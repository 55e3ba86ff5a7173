#pragma once

#include "hosts/common/PolledLink.h"

namespace vt {

/// The local link as Unix datagram sockets, one for each name, in a folder that only this user can enter.
class SocketLink : public PolledLink {
public:
    /// The folder is made when it is first needed. One that others can enter is never used.
    explicit SocketLink(std::string folder);

private:
    std::unique_ptr<Inbox> open(const std::string& name) override;
    void transmit(const std::string& name, const std::string& bytes) override;

    /// None when the name or the folder is unfit.
    std::optional<std::string> socketPath(const std::string& name) const;

    std::string _folder;
};

} // namespace vt
