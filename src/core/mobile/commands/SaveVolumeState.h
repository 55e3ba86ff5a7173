#pragma once

#include "core/commands/VTCommand.h"

namespace vt {

/// Writes the two volumes to their file.
class SaveVolumeState : public VTCommand {
public:
    void execute(const Notification& notification) override;
};

} // namespace vt
