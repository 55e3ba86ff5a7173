#pragma once

#include "core/commands/facebook/SocialCommand.h"

namespace vt {

/// Offers the signed-in player a feed post about the selected venue. What becomes of it is not followed.
class PostToWall : public SocialCommand {
public:
    void execute(const Notification& notification) override;

private:
    static FeedDialog composePost(const std::string& playerName);
};

} // namespace vt
