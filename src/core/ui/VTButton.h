#pragma once

#include "core/ui/AppMetrics.h"
#include "kelp/controls/buttons/SimpleButton.h"

namespace vt {

/// The base of the product's plain buttons.
class VTButton : public SimpleButton, protected AppMetrics { };

} // namespace vt
