#pragma once

#include "core/ui/AppMetrics.h"
#include "kelp/controls/buttons/SimpleScaleButton.h"

namespace vt {

/// The base of the product's nine-slice buttons.
class VTScaleButton : public SimpleScaleButton, protected AppMetrics {
public:
    using SimpleScaleButton::SimpleScaleButton;
};

} // namespace vt
