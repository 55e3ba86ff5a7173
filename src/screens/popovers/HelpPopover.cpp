/*
 * Shows the help in a clipped pager over a round-cornered picture, with a close button. The pages
 * must be set before the current one is chosen, since its index comes from their number.
 */
#include "screens/popovers/HelpPopover.h"

#include "controls/buttons/ButtonActions.h"
#include "controls/buttons/GreenButton.h"
#include "controls/style/Art.h"
#include "controls/style/Labels.h"
#include "controls/style/Layout.h"
#include "core/assets/CommonImages.h"
#include "screens/popovers/HelpMediator.h"

namespace vt {

namespace {

constexpr Size HELP_PANEL{934, 495};
constexpr Rect HELP_BACKDROP{17, 10, 900, 461};
constexpr double HELP_BACKDROP_RADIUS = 10;
constexpr Size HELP_PAGER{860, 450};
constexpr double HELP_PAGER_Y = -30;
constexpr double HELP_CLOSE_WIDTH = 148;
constexpr double HELP_CLOSE_Y = 398;

} // namespace

void HelpPopover::buildInterface()
{
    VTPopoverView::buildInterface();
    const auto mediator = bindMediator<HelpMediator>(MEDIATOR_NAME);
    buildContent(HELP_PANEL);
    addBackdrop();

    // The pager takes its size already scaled, while addCentred is given the unscaled y.
    _helpPages = addCentred(make<HelpPages>(scaled(HELP_PAGER.width), scaled(HELP_PAGER.height)), HELP_PAGER_Y);
    _helpPages->setClipsToBounds(true);
    _helpPages->setPages(HelpMediator::getHelpPages());
    // Indexes start at 0, so of five pages this picks 4. The mediator always appends one page, so
    // there is a last one to open on.
    _helpPages->setCurrentPage(_helpPages->numberOfPages() - 1);

    const auto close = TextButton::titled<GreenButton>(Labels::copy("Common", "Close"), HELP_CLOSE_WIDTH);
    _subscriptions += onPressOrClick(*addCentred(close, HELP_CLOSE_Y), [mediator] { mediator->closePopover(); });
}

void HelpPopover::addBackdrop()
{
    const BitmapPtr paths = Art::bitmap(CommonImages::PATHS);
    const Rect area = Layout::scaledRect(HELP_BACKDROP);
    // The offset brings the picture's centre onto the area's. At a scale of 1 the area is centred
    // on x 467, so a picture centred on 500 moves by -33.
    const Fill fill = Fill::picture(paths, area.centre() - paths->rect().centre());
    content().addChild(make<Shape>())->graphics().drawRoundRect(area, HELP_BACKDROP_RADIUS * appScale(), fill);
}

void HelpPopover::release()
{
    VTPopoverView::release();
    _helpPages->release();
}

} // namespace vt
