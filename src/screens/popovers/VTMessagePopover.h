#pragma once

#include "core/model/VTPopoverMessage.h"
#include "screens/popovers/VTPopoverView.h"

namespace vt {

/// A message box with a cancel button and a button for each option. It takes the answer to the message's delegate.
class VTMessagePopover : public VTPopoverView {
public:
    explicit VTMessagePopover(VTPopoverMessage message);

    void release() override;

protected:
    void initialize() override;
    void buildInterface() override;

private:
    void buildButtons();
    void cancel();
    void selectOption(std::size_t index);

    VTPopoverMessage _message;
    std::shared_ptr<VTPopoverMediator> _mediator;
};

} // namespace vt
