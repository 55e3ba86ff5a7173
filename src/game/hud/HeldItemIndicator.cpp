/*
 * Draws two slots, one for the item in hand and one for what a swap would involve. The linkage in
 * _mainLinkage decides whether the hand counts as full, while a hint changes the picture alone.
 * Both slots end in showPickup(), which centres an icon of any size.
 */
#include "game/hud/HeldItemIndicator.h"

#include <cmath>

namespace vt {

namespace {

constexpr Point SWAP_HOLDER_POSITION{15, 28};
constexpr Point MAIN_ICON_CENTRE{50, 50};
constexpr Point SWAP_ICON_CENTRE{115, 112};
constexpr double FAINT_ALPHA = 0.5;

void showPickup(Image& icon, const std::string& linkage, Point centre)
{
    icon.setTexture(linkage.empty() ? Texture() : VTGameUI::getPickupTexture(linkage));
    // Measured after the texture is set, since the bounds depend on it. Truncation keeps the icon
    // on whole pixels: at density 1 an icon 65 wide goes to 50 - 32.5 = 17.5, hence 17.
    const Point corner = centre * VTGameUI::density() - icon.localBounds().centre();
    icon.setPosition(std::trunc(corner.x), std::trunc(corner.y));
}

} // namespace

void HeldItemIndicator::buildInterface()
{
    _swapHolder = addImage(getHUDTexture("SwapHolder"), SWAP_HOLDER_POSITION * density());
    _holder = addImage(getHUDTexture("ItemHolder"));
    _mainIcon = addImage({});
    _swapIcon = addImage({});
    setMainIcon({});
    setSwapIcon({});
}

void HeldItemIndicator::setMainIcon(const std::string& linkage)
{
    // Must run before _mainLinkage is overwritten. It goes around setSwapIcon(), which would still
    // find the old item in _mainLinkage and hide the slot.
    if (holdingItem() && !linkage.empty())
        showInSwapSlot(_mainLinkage);
    _mainLinkage = linkage;
    showInMainSlot(linkage, 1);
}

void HeldItemIndicator::setHintIcon(const std::string& linkage)
{
    // Leaves _mainLinkage alone, so holdingItem() stays false.
    showInMainSlot(linkage, FAINT_ALPHA);
}

void HeldItemIndicator::setSwapIcon(const std::string& linkage)
{
    showInSwapSlot(linkage == _mainLinkage ? std::string() : linkage);
}

void HeldItemIndicator::showInMainSlot(const std::string& linkage, double alpha)
{
    // The holder is faint for an empty slot; under a hint the holder is solid and the icon faint.
    _holder->setAlpha(linkage.empty() ? FAINT_ALPHA : 1);
    _mainIcon->setAlpha(alpha);
    showPickup(*_mainIcon, linkage, MAIN_ICON_CENTRE);
}

void HeldItemIndicator::showInSwapSlot(const std::string& linkage)
{
    _swapLinkage = linkage;
    _swapHolder->setVisible(!linkage.empty());
    showPickup(*_swapIcon, linkage, SWAP_ICON_CENTRE);
}

} // namespace vt
