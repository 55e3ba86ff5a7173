#pragma once

#include "core/commands/VTAPICommand.h"
#include "core/model/StageId.h"

namespace vt {

/// Posts the signed-in player's time for the selected stage. A failure is only logged.
class SaveScore : public VTAPICommand {
public:
    void execute(const Notification& notification) override;

protected:
    void complete(const Json& answer) override;

private:
    StageId _stage;
};

} // namespace vt
