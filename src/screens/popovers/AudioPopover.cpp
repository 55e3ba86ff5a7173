/*
 * Builds the settings panel from top to bottom, once the base view is built and the mediator
 * bound, as both the sliders and the close button need that mediator.
 */
#include "screens/popovers/AudioPopover.h"

#include "controls/style/Labels.h"
#include "screens/popovers/VolumeSliders.h"

namespace vt {

namespace {

constexpr Size SETTINGS_PANEL{534, 210};

} // namespace

void AudioPopover::buildInterface()
{
    VTPopoverView::buildInterface();
    const auto mediator = bindMediator<AudioMediator>(MEDIATOR_NAME);
    buildContent(SETTINGS_PANEL);
    addTitle(Labels::copy("Common", "Settings"));
    addCentred(make<VolumeSliders>(mediator), VolumeSliders::TOP);
    addCloseButton(*mediator);
}

} // namespace vt
