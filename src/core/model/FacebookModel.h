#pragma once

#include "core/model/FacebookUser.h"
#include "kelp/mvc/model/Model.h"

#include <optional>

namespace vt {

/// How the game presents itself to the social network, and who is signed in.
class FacebookModel : public Model {
public:
    std::string appId;
    std::string permissions;
    bool isConnected = false;
    std::optional<FacebookOwner> owner;
};

} // namespace vt
