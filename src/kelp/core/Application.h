#pragma once

#include "kelp/core/ApplicationShell.h"
#include "platform/mvc/Facade.h"

namespace vt {

/// The root of an application's display tree. Before anything else is built it has the application bind its commands,
/// register its proxies and fill the library, in this order.
class Application : public KelpUI {
public:
    /// The application makes its shell in buildInterface() and keeps it here.
    std::shared_ptr<ApplicationShell> shell;

protected:
    static Facade& facade() { return Facade::instance(); }

    void initialize() override;

    virtual void registerCommands() { }
    virtual void registerProxies() { }
    virtual void buildLibrary() { }
};

} // namespace vt
