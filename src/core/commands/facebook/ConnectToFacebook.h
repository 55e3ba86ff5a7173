#pragma once

#include "core/commands/HaltingSequence.h"

namespace vt {

/// Signs the player in, reads who they are and merges their progress. It announces success, and fails in silence.
class ConnectToFacebook : public HaltingSequence {
protected:
    void initialize(const Notification& notification) override;
    void complete(bool success) override;
};

} // namespace vt
