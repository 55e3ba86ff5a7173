#pragma once

#include "core/ui/AppMetrics.h"
#include "kelp/display/ScaleUI.h"

namespace vt {

/// The base of the product's nine-slice panels.
class VTScaleUI : public ScaleUI, protected AppMetrics {
public:
    using ScaleUI::ScaleUI;

    /// Called by the owner before it drops the panel.
    virtual void release() { }
};

} // namespace vt
