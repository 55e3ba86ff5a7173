#pragma once

#include "controls/pages/HelpPages.h"
#include "screens/popovers/VTPopoverView.h"

namespace vt {

/// The help pages during a stage. It opens on the last, the venue's strategy page.
class HelpPopover : public VTPopoverView {
public:
    static constexpr std::string_view MEDIATOR_NAME = "HelpPopover";

    void release() override;

protected:
    void buildInterface() override;

private:
    void addBackdrop();

    std::shared_ptr<HelpPages> _helpPages;
};

} // namespace vt
