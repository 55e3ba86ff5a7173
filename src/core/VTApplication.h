#pragma once

#include "kelp/core/Application.h"

namespace vt {

class ScreenShell;
class TextField;

/// The one application object: the root of the display tree and the owner of the shell. It binds the commands,
/// registers the first proxies, and knows the setting and the scale of the layouts.
class VTApplication : public Application {
public:
    /// The shell's name in the ClassRegistry, as a ScreenShell without arguments.
    static constexpr std::string_view SHELL_CLASS = "VTShell";

    explicit VTApplication(bool isMobile);

    /// None until one has initialised, and so also while it binds its commands and registers its proxies.
    static VTApplication* sharedApplication();

    /// The scale of the layouts on a phone or tablet whose screen is so wide.
    static double scaleForScreen(int width);

    /// Whether the game is drawn with its double-sized art at that scale.
    static bool isHighDensity(double scale) { return scale > HIGH_DENSITY_SCALE; }

    bool isMobile() const { return _isMobile; }

    /// What the lengths of every layout are multiplied by.
    double appScale() const { return _appScale; }

    /// A text for debugging, which is never shown.
    TextField& traceField() const { return *_traceField; }
    void trace(std::string_view line) const;

protected:
    void initialize() override;
    void buildInterface() override;
    void registerCommands() override;
    void registerProxies() override;

    ScreenShell& screenShell() const;

    /// Lets the host take its own loading indicator away.
    void announceFirstScreen();

private:
    static constexpr double HIGH_DENSITY_SCALE = 1.7;

    bool _isMobile;
    double _appScale = 1;
    std::shared_ptr<TextField> _traceField;
    Subscriptions _startUpEnd;
};

} // namespace vt
