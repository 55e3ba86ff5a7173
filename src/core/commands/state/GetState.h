#pragma once

#include "core/commands/VTAPICommand.h"

namespace vt {

/// Joins the stages that the game server holds as unlocked for the player with those unlocked here.
class GetState : public VTAPICommand {
public:
    void execute(const Notification& notification) override;

protected:
    void complete(const Json& answer) override;
};

} // namespace vt
