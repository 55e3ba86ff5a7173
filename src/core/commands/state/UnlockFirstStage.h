#pragma once

#include "core/commands/VTCommand.h"
#include "core/proxies/StagesProxy.h"

namespace vt {

/// The local state of a web page, which saves nothing: the first stage is open, and whatever was won in this run stays.
class UnlockFirstStage : public VTCommand {
public:
    void execute(const Notification&) override { getStagesProxy()->unlockStages(StageId{}.bit()); }
};

} // namespace vt
