#pragma once

#include "core/mediators/VTMediator.h"
#include "core/model/IVTMessagePopoverDelegate.h"

namespace vt {

class VTShell;

/// Turns the application's notifications into calls of the shell. It also starts the application in a web page, starts
/// the analytics, and answers the box that reports a failed start-up.
class ShellMediator : public VTMediator, public IVTMessagePopoverDelegate {
public:
    static constexpr std::string_view MEDIATOR_NAME = "Shell";

    explicit ShellMediator(VTShell& shell);

    void onRegister() override;

    bool popoverDidCancel() override { return true; }
    void popoverDidSelectOption(std::size_t, const std::string&) override { }

private:
    VTShell& shell() const;
};

} // namespace vt
