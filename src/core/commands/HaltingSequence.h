#pragma once

#include "core/commands/VTSequence.h"

namespace vt {

/// A sequence that ends with failure at the first step that fails.
class HaltingSequence : public VTSequence {
public:
    void notifyComplete(bool success) override
    {
        if (success)
            VTSequence::notifyComplete(success);
        else
            haltSequence();
    }
};

} // namespace vt
