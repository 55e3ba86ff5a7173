/*
 * Fixes the box size first, then turns on wrapping and vertical centring before the text goes in.
 */
#include "platform/scene/SceneText.h"

namespace vt {

SceneText::SceneText(double width, double height, std::string text, TextFormat format)
    : TextField(std::move(format))
{
    TextField::setWidth(width);
    TextField::setHeight(height);
    setWordWrap(true);
    setCenteredVertically(true);
    setText(std::move(text));
}

} // namespace vt
