/*
 * Draws the arrow for either state from one picture per state, flipped in code for the other
 * direction.
 */
#include "controls/buttons/ArrowButton.h"

#include "controls/style/Art.h"
#include "core/assets/Buttons.h"

namespace vt {

namespace {

constexpr double ARROW_HIT_MARGIN = 30;

} // namespace

ArrowButton::ArrowButton(bool reverseImage)
    : _isMirrored(reverseImage)
{
}

void ArrowButton::buildInterface()
{
    VTButton::buildInterface();
    showButtonStateNormal();
}

void ArrowButton::showButtonStateNormal()
{
    drawFace(Buttons::PREV_NEXT_ON);
}

void ArrowButton::showButtonStateDisabled()
{
    drawFace(Buttons::PREV_NEXT_OFF);
}

void ArrowButton::drawFace(std::string_view skinName)
{
    Fill face = Fill::picture(Art::bitmap(skinName));
    // Mirroring needs this width: scaling by -1 puts the picture left of zero, and the shift
    // brings it back. In a skin 40 wide, x = 10 lands at -10 + 40 = 30.
    _skinRect = face.bitmap->rect();
    if (_isMirrored)
        face.placement = Matrix::scaling(-1, 1).then(Matrix::translation(_skinRect.width, 0));

    setColorTransform({});
    graphics().clear();
    // The transparent fill takes presses around the skin.
    graphics().drawRect(_skinRect.inflated(scaled(ARROW_HIT_MARGIN)), Fill::solid(0, 0));
    graphics().drawRect(_skinRect, std::move(face));
}

} // namespace vt
