#pragma once

#include "core/commands/facebook/SocialCommand.h"

namespace vt {

/// The start-up step that starts the social network. When it finds the player signed in already, it has the start-up
/// read the player at its end.
class InitializeFacebook : public SocialCommand {
public:
    void execute(const Notification& notification) override;

private:
    void startSdk();
    void onFacebookInit(const Json& session, const Json& failure);
    void finish(bool isAuthenticated);
};

} // namespace vt
