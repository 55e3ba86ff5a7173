/*
 * Draws the frame once and the fill anew at each change of the value. setPercent() draws with the
 * art and the shape that buildInterface() makes, so the bar must be built before its value
 * changes.
 */
#include "controls/widgets/ProgressBar.h"

#include "controls/style/Art.h"
#include "core/assets/Loading.h"
#include "kelp/util/NumberUtils.h"

namespace vt {

namespace {

/// How wide the fill is at 0, and how much it grows until 1.
struct FillRange {
    double stub;
    double growth;
};

constexpr FillRange SHORT_FILL{4, 204};
constexpr FillRange LONG_FILL{13, 339};

} // namespace

ProgressBar::ProgressBar(bool forceMobile)
    : _forceMobile(forceMobile)
{
}

void ProgressBar::buildInterface()
{
    VTUI::buildInterface();
    // On a phone the first pair is already the short bar, so the second pair serves only a web
    // page that asks for that size.
    const bool usesSecondPair = _forceMobile && !isMobile();
    graphics().drawBitmap(Art::bitmap(usesSecondPair ? Loading::LOADING_FRAME2 : Loading::LOADING_FRAME));
    _fillArt = Art::bitmap(usesSecondPair ? Loading::LOADING_BAR2 : Loading::LOADING_BAR);
    _fill = addChild(make<Shape>());
}

void ProgressBar::setPercent(double percent)
{
    if (percent == _percent)
        return;
    _percent = NumberUtils::constrain(percent, 0, 1);

    const FillRange range = isMobile() || _forceMobile ? SHORT_FILL : LONG_FILL;
    Rect filled = _fillArt->rect();
    // At 0.5 the short fill is 4 + 204 * 0.5 = 106 reference units wide and the long one 182.5.
    filled.width = (range.stub + range.growth * _percent) * appScale();
    _fill->graphics().clear();
    _fill->graphics().drawRect(filled, Fill::picture(_fillArt));
}

} // namespace vt
