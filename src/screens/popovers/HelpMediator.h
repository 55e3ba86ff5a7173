#pragma once

#include "core/mediators/VTPopoverMediator.h"
#include "core/model/VTHelpPage.h"

namespace vt {

/// The mediator of the help popover.
class HelpMediator : public VTPopoverMediator {
public:
    using VTPopoverMediator::VTPopoverMediator;

    /// The general pages, and after them the strategy page of the venue being played.
    static std::vector<VTHelpPage> getHelpPages();
};

} // namespace vt
