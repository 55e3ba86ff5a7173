#pragma once

#include "core/commands/VTSequence.h"

namespace vt {

/// Loads the asset index and then each asset in it. Nothing that fails here stops the start-up.
class LoadAssets : public VTSequence {
public:
    /// The share of the start-up bar that each asset is worth.
    void setStepValue(double share) { _stepValue = share; }

    void notifyComplete(bool success) override;

protected:
    void initialize(const Notification& notification) override;

private:
    double _stepValue = 0;
};

} // namespace vt
