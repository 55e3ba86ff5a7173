#pragma once

#include "core/mediators/VTPopoverMediator.h"

namespace vt {

/// The mediator of the settings popover.
class AudioMediator : public VTPopoverMediator {
public:
    using VTPopoverMediator::VTPopoverMediator;

    /// Each sets its volume and has both of them stored.
    void saveMusicVolume(double volume);
    void saveSoundVolume(double volume);
};

} // namespace vt
