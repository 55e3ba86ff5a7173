#pragma once

#include "core/commands/VTCommand.h"

namespace vt {

/// Applies the saved progress and volumes. Where nothing usable was saved, only the first stage is unlocked and
/// both volumes are full.
class GetLocalState : public VTCommand {
public:
    void execute(const Notification& notification) override;

private:
    static void restoreProgress();
    static void restoreVolumes();
};

} // namespace vt
