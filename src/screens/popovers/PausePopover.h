#pragma once

#include "screens/popovers/VTPopoverView.h"

namespace vt {

/// The menu of a paused stage. Only resuming or a confirmed quit takes it away.
class PausePopover : public VTPopoverView {
public:
    static constexpr std::string_view MEDIATOR_NAME = "PausePopover";

protected:
    void buildInterface() override;
};

} // namespace vt
