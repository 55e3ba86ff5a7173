/*
 * Looks up both skins on construction, then shows selection by swapping one bitmap for the other.
 */
#include "controls/buttons/TwoFacedButton.h"

#include "controls/style/Art.h"

namespace vt {

TwoFacedButton::TwoFacedButton(std::string_view normalSkin, std::string_view selectedSkin)
    : _normalFace(Art::bitmap(normalSkin))
    , _selectedFace(Art::bitmap(selectedSkin))
{
}

void TwoFacedButton::buildInterface()
{
    VTButton::buildInterface();
    showFace(_normalFace);
}

void TwoFacedButton::showFace(const BitmapPtr& face)
{
    // Resets the tint, so that the skin alone tells the state.
    setColorTransform({});
    setBitmapData(face);
    render();
}

} // namespace vt
