#pragma once

#include "core/ui/ScreenShell.h"

namespace vt::test {

/// A shell without screens, for tests of what lies below them. It starts the application and the analytics as the real
/// one does, except that on a phone it does not wait a second first.
class BareShell : public ScreenShell {
public:
    /// Puts this class and an empty preloader in the place of the real ones.
    static void replaceScreens();

    void showPreloader(std::shared_ptr<VTView> preloader) override;

protected:
    void initialize() override;
};

} // namespace vt::test
