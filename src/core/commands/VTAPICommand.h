#pragma once

#include "core/commands/VTCommand.h"
#include "platform/data/Json.h"
#include "platform/host/IHttpClient.h"

namespace vt {

/// The base of the commands that talk to the game server. Each request ends in exactly one of complete() and fail().
class VTAPICommand : public VTCommand {
protected:
    using Method = HttpRequest::Method;

    /// The path is relative to the server's base address. A POST carries the signed data in its field "Data".
    void send(const std::string& path, Method method = Method::Get, const std::string& data = {});

    /// The text, a bar and the digest of the text followed by the signing value, all in Base64.
    static std::string sign(const std::string& text);

    /// The server has answered with success. A command that runs as a step reports from here.
    virtual void complete(const Json& answer) = 0;

    /// Takes the answer's "Error", or a text for a request that brought no readable answer. The base logs it and
    /// reports failure.
    virtual void fail(const Json& error);

private:
    void receive(const HttpResponse& response);
};

} // namespace vt
