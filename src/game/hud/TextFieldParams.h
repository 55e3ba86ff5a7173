#pragma once

#include "platform/base/Geometry.h"
#include "platform/display/TextFormat.h"
#include "platform/mvc/Notification.h"

#include <memory>
#include <string>

namespace vt {

class TextField;

/// A notification that carries a finished native field to whoever asked for it.
using TextFieldAnswer = NotificationName<std::shared_ptr<TextField>>;

/// A request for a field of the native text overlay.
struct TextFieldParams {
    /// The typeface of every text of the HUD.
    static constexpr std::string_view FONT = "FinkHeavy";

    TextFieldAnswer responseName;
    int size = 0;
    std::uint32_t color = 0;
    Rect box;
    TextAlign align = TextAlign::Center;
    std::string text;
    bool multiline = true;
};

} // namespace vt
