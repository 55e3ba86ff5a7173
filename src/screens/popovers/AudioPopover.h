#pragma once

#include "screens/popovers/VTPopoverView.h"

namespace vt {

/// The settings: the volumes of music and sound effects.
class AudioPopover : public VTPopoverView {
public:
    static constexpr std::string_view MEDIATOR_NAME = "AudioPopover";

protected:
    void buildInterface() override;
};

} // namespace vt
