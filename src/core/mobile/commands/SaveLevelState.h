#pragma once

#include "core/commands/VTAPICommand.h"

namespace vt {

/// Writes the progress to its file and, when asked to and a player is signed in, posts it to the game server.
class SaveLevelState : public VTAPICommand {
public:
    void execute(const Notification& notification) override;

protected:
    void complete(const Json& answer) override;
};

} // namespace vt
