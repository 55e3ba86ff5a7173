/*
 * Lets the nine-slice base redraw the face first, then centres the label within the button's
 * current size.
 */
#include "kelp/controls/buttons/SimpleScaleButton.h"

namespace vt {

void SimpleScaleButton::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    NineSliced::updateDisplayList(unscaledWidth, unscaledHeight);
    if (const auto& label = titleLabel())
        label->setPosition((width() - label->width()) / 2, (height() - label->height()) / 2);
}

} // namespace vt
