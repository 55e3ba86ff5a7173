#pragma once

namespace vt {

/// Puts the application's setting, scale and size within reach of a display class, so that its layout can be written
/// at the reference size. Before there is an application, the answers are those of a web page.
class AppMetrics {
public:
    static bool isMobile();
    static double appScale();

    /// On a phone the stage fills the screen.
    static int stageWidth();
    static int stageHeight();

    /// A length of the reference layout in whole pixels.
    static int scaled(double length);
};

} // namespace vt
