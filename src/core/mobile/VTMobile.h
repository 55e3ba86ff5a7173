#pragma once

#include "core/VTApplication.h"

namespace vt {

/// The entry object on phones and tablets. It adds the saved state, the preloader, the landscape lock, and silence
/// while the application is in the background.
class VTMobile : public VTApplication {
public:
    /// The preloader's name in the ClassRegistry, as a VTView without arguments.
    static constexpr std::string_view PRELOADER_CLASS = "PreloaderView";

    VTMobile();

protected:
    void initialize() override;
    void initializeStage() override;
    void registerCommands() override;
    void registerProxies() override;
    void buildLibrary() override;

private:
    void onActivate();
    void onDeactivate();

    bool _isInBackground = false;
    bool _wasMuted = false;
    Subscriptions _deviceEvents;
};

} // namespace vt
