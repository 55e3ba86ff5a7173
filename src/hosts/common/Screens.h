#pragma once

#include "platform/base/Geometry.h"

#include <optional>
#include <string_view>

namespace vt {

/// The size of a stage, a window or a device's screen.
struct ScreenSize {
    int width = 0;
    int height = 0;

    friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

constexpr ScreenSize WEB_PAGE_SCREEN{960, 550};
constexpr ScreenSize STANDALONE_SCREEN{1024, 768};
constexpr ScreenSize USUAL_PHONE_SCREEN{1136, 640};

/// Reads "1136x640"; none for anything else, or for a size that no screen has.
std::optional<ScreenSize> parseScreenSize(std::string_view text);

/// The largest centred area of the window, in whole pixels, that has the stage's shape.
Rect fitStage(ScreenSize stage, ScreenSize window);

/// The touch edition's stage for a device with so many real pixels, whichever way it is held: a landscape between 4:3
/// and 16:9, of a width at which the art is shown at exactly one of its two densities.
ScreenSize phoneScreenFor(ScreenSize device);

} // namespace vt
