#pragma once

#include "core/model/FacebookModel.h"
#include "core/proxies/VTProxy.h"

namespace vt {

class Json;

/// The social network's settings, and the player who is signed in.
class FacebookProxy : public VTProxy {
public:
    static constexpr std::string_view PROXY_NAME = "FacebookProxy";

    FacebookProxy();

    /// Takes the "Facebook" object of the configuration.
    void setAppInfo(const Json& info);
    const std::string& getAppId() const { return _model->appId; }
    const std::string& getPermisions() const { return _model->permissions; }

    /// Takes a user object of the graph.
    void setOwner(const Json& user);
    const std::optional<FacebookOwner>& getOwner() const { return _model->owner; }

    void setIsConnected(bool isConnected = true) { _model->isConnected = isConnected; }

    /// True only once the player has both signed in and been read.
    bool isConnected() const { return _model->isConnected && _model->owner; }

    /// The id of the player who is signed in; none for a guest.
    std::optional<std::string> getPlayerId() const;

private:
    std::shared_ptr<FacebookModel> _model = make<FacebookModel>();
};

} // namespace vt
