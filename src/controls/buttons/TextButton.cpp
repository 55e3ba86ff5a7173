/*
 * Builds the title over a nine-sliced skin and ties the title's shadow to the button's state.
 */
#include "controls/buttons/TextButton.h"

#include "controls/style/Art.h"
#include "controls/style/Labels.h"
#include "controls/style/Layout.h"

namespace vt {

namespace {

constexpr double TEXT_BUTTON_TITLE_SIZE = 28;
constexpr double TITLE_SHADOW_ALPHA = 0.35;

} // namespace

TextButton::TextButton(std::string_view skin, const Rect& innerRect)
    : VTScaleButton(Art::bitmap(skin), Layout::scaledRect(innerRect), 0, 0, true)
{
}

void TextButton::buildInterface()
{
    VTScaleButton::buildInterface();
    // makeLabel is virtual, so it is called here and not in the constructor, where C++ would pick
    // this class's version over a subclass's. The label must be set before the next line, which
    // gives it a shadow.
    setTitleLabel(Labels::tight(makeLabel()));
    showButtonStateNormal();
}

void TextButton::showButtonStateNormal()
{
    VTScaleButton::showButtonStateNormal();
    // Set on each return to this state, because the disabled state takes the shadow away.
    titleLabel()->setShadow(DropShadow{.distance = appScale(), .alpha = TITLE_SHADOW_ALPHA});
}

void TextButton::showButtonStateDisabled()
{
    VTScaleButton::showButtonStateDisabled();
    // It would show through the translucent letters, and turn them grey.
    titleLabel()->setShadow(std::nullopt);
}

std::shared_ptr<TextField> TextButton::makeLabel() const
{
    return Labels::line("", TEXT_BUTTON_TITLE_SIZE, Palette::WHITE);
}

} // namespace vt
