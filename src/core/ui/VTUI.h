#pragma once

#include "core/ui/AppMetrics.h"
#include "kelp/core/KelpUI.h"

namespace vt {

/// The base of the product's own display components.
class VTUI : public KelpUI, protected AppMetrics {
public:
    /// Called by the owner before it drops the component, which lets go of its listeners, mediator and children.
    virtual void release() { }
};

} // namespace vt
