#pragma once

#include "core/commands/HaltingSequence.h"

namespace vt {

/// The start-up: configuration, texts, social network, assets and content, one after another. It ends with exactly
/// one of INITIALIZATION_COMPLETE and INITIALIZATION_FAILED.
class InitializeApplication : public HaltingSequence {
protected:
    void initialize(const Notification& notification) override;
    void complete(bool success) override;
};

} // namespace vt
