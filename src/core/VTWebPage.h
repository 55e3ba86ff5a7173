#pragma once

#include "core/VTApplication.h"

namespace vt {

/// The entry object of the keyboard edition: the application with the catalogues of a web page, and with a first stage
/// that is open to a guest.
class VTWebPage : public VTApplication {
public:
    VTWebPage();

protected:
    void registerCommands() override;
    void buildLibrary() override;
};

} // namespace vt
