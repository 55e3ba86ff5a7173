#pragma once

#include "platform/display/TextField.h"

namespace vt {

/// The scene's kind of text field: a box of a given size that wraps its words and centres them vertically.
class SceneText : public TextField {
public:
    SceneText(double width, double height, std::string text, TextFormat format);
};

} // namespace vt
