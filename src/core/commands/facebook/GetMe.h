#pragma once

#include "core/commands/facebook/SocialCommand.h"

namespace vt {

/// The step that reads who the player is and who their friends are, and then has the sequence read their progress.
class GetMe : public SocialCommand {
public:
    void execute(const Notification& notification) override;

private:
    bool onNativeEvent(SocialEvent event, const Json& answer);
    void onSdkAnswer(const Json& answer, const Json& failure);
    void finish(const Json& user);
};

} // namespace vt
