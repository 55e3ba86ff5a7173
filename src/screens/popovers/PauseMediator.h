#pragma once

#include "core/model/IVTMessagePopoverDelegate.h"
#include "screens/popovers/AudioMediator.h"

namespace vt {

/// The mediator of the pause popover, and the delegate of the box that asks whether to quit.
class PauseMediator : public AudioMediator, public IVTMessagePopoverDelegate {
public:
    using AudioMediator::AudioMediator;

    static void showHelp();
    void quitGame();
    void resumeGame();

    bool popoverDidCancel() override { return true; }
    void popoverDidSelectOption(std::size_t index, const std::string& title) override;
};

} // namespace vt
