/*
 * Keeps the title's column exactly as wide as the button, which is what holds the text in the
 * middle without moving the label.
 */
#include "controls/buttons/GreenButtonLarge.h"

#include "controls/style/Labels.h"
#include "core/assets/Buttons.h"

namespace vt {

namespace {

constexpr Rect LARGE_INNER_RECT{33, 34, 4, 2};
constexpr double LARGE_TITLE_SIZE = 47;

} // namespace

GreenButtonLarge::GreenButtonLarge()
    : TextButton(Buttons::GREEN_BUTTON_LARGE, LARGE_INNER_RECT)
{
}

void GreenButtonLarge::setWidth(double width)
{
    if (width == this->width())
        return;
    TextButton::setWidth(width);
    // The width is read back from the button instead of reusing the argument, so the label follows
    // what the base class settled on.
    titleLabel()->setWidth(this->width());
    titleLabel()->setX(0);
}

std::shared_ptr<TextField> GreenButtonLarge::makeLabel() const
{
    auto label = Labels::column("", LARGE_TITLE_SIZE, Palette::WHITE, 0);
    label->setWidth(width());
    return label;
}

} // namespace vt
