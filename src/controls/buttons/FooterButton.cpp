/*
 * Lines up an icon and a title over a transparent rectangle that takes the presses. The layout is
 * measured from the title at the time setIcon runs, so a later change of title needs another
 * setIcon.
 */
#include "controls/buttons/FooterButton.h"

#include "controls/style/Layout.h"
#include "core/assets/HelveticaRounded.h"
#include "kelp/mvc/mediators/KelpMediator.h"

namespace vt {

namespace {

constexpr double FOOTER_TITLE_SIZE = 18;
constexpr double FOOTER_BUTTON_HEIGHT = 48;
constexpr double FOOTER_PADDING = 5;
constexpr double ICON_GAP = 4;

} // namespace

void FooterButton::buildInterface()
{
    VTButton::buildInterface();
    _icon = addChild(make<KelpBitmap>());
    setTitleLabel(KelpMediator::sharedMediator().getLabel(HelveticaRounded::BOLD, FOOTER_TITLE_SIZE * appScale()));
}

void FooterButton::setIcon(BitmapPtr icon)
{
    TextField& label = *titleLabel();
    _icon->setBitmapData(std::move(icon));
    _icon->render();
    _icon->setX(scaled(FOOTER_PADDING));
    label.setX(_icon->x() + _icon->width() + scaled(ICON_GAP));

    // At scale 1, an icon 20 wide puts the label at 5 + 20 + 4 = 29. A label 60 wide then ends at
    // 89, and the area is 94 wide.
    Rect hitArea = Layout::scaledRect({0, 0, FOOTER_PADDING, FOOTER_BUTTON_HEIGHT});
    hitArea.width += label.bounds().right();
    graphics().clear();
    graphics().drawRect(hitArea, Fill::solid(0, 0));

    // Read once, so that both parts are centred in the same height.
    const double fullHeight = height();
    Layout::centreDown(*_icon, fullHeight);
    Layout::centreDown(label, fullHeight);
}

} // namespace vt
