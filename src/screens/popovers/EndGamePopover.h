#pragma once

#include "screens/popovers/VTPopoverView.h"

namespace vt {

/// The happy end, after the last stage of the last venue.
class EndGamePopover : public VTPopoverView {
public:
    static constexpr std::string_view MEDIATOR_NAME = "EndGamePopover";

    using VTPopoverView::VTPopoverView;

protected:
    void buildInterface() override;
};

} // namespace vt
