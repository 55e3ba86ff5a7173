#pragma once

#include "kelp/core/ApplicationShell.h"

namespace vt {

class VTView;

/// What the application needs of the shell that changes its screens. While it initialises, a shell sends INITIALIZE in
/// a web page, and then START_TRACKING in both settings.
class ScreenShell : public ApplicationShell {
public:
    /// Makes the view the current screen.
    virtual void showPreloader(std::shared_ptr<VTView> preloader) = 0;
};

} // namespace vt
