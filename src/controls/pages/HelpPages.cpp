/*
 * Supplies a paged view with help records from a list of its own and draws the dots below them.
 * Each time the base view puts a page on show it calls back, and the whole row of dots is drawn
 * anew.
 */
#include "controls/pages/HelpPages.h"

#include "controls/pages/HelpPage.h"
#include "controls/style/Art.h"
#include "core/assets/Help.h"
#include "platform/base/Numbers.h"

namespace vt {

namespace {

/// In pixels at every scale.
constexpr int PAGE_SPACE = 7;
constexpr double DOTS_ABOVE_BOTTOM = 35;

} // namespace

void HelpPages::buildInterface()
{
    VTPageView::buildInterface();
    slideAcrossStage();
    // The base view uses its page object without a check, so it must have one before the first
    // reload.
    setPage(make<HelpPage>());
    _pageIcons = addChild(make<Shape>());
}

void HelpPages::setPages(std::vector<VTHelpPage> pages)
{
    _pages = std::move(pages);
    reload();
}

void HelpPages::release()
{
    VTPageView::release();
    _pages.clear();
}

AnyValue HelpPages::getPageData(int index) const
{
    return _pages.at(static_cast<std::size_t>(index));
}

void HelpPages::pageShown()
{
    const BitmapPtr on = Art::bitmap(Help::CURRENT_PAGE);
    const BitmapPtr off = Art::bitmap(Help::PAGE);
    const double pitch = on->width() + PAGE_SPACE;

    Graphics& dots = _pageIcons->graphics();
    dots.clear();
    for (int index = 0; index < numberOfPages(); ++index)
        dots.drawBitmap(index == currentPage() ? on : off, {pitch * index, 0});
    // No space follows the last dot, so one is taken off the row's width. Three dots 10 wide make
    // 17 * 3 - 7 = 44, and in a view 200 wide the row starts at 78.
    _pageIcons->setPosition(halve(width() - (pitch * numberOfPages() - PAGE_SPACE)),
                            height() - scaled(DOTS_ABOVE_BOTTOM) - on->height());
}

} // namespace vt
