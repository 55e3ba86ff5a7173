#pragma once

#include "core/commands/facebook/SocialCommand.h"

namespace vt {

/// The step that asks the player to sign in.
class LogIn : public SocialCommand {
public:
    void execute(const Notification& notification) override;

private:
    void finish(bool isSignedIn);
};

} // namespace vt
