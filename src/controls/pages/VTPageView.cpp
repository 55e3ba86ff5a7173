/*
 * Shows a list's records through one reused page object, either by a jump or by a slide. Both go
 * through showPage(), which loads the record, sets the arrows and tells the subclass. A slide also
 * needs the old page, so it takes a snapshot before the object is refilled and moves the two
 * pictures together. The subclass must supply the page object before anything is shown.
 */
#include "controls/pages/VTPageView.h"

#include "controls/buttons/ButtonActions.h"
#include "controls/style/Layout.h"
#include "platform/base/Numbers.h"

namespace vt {

VTPageView::VTPageView(double width, double height)
    : _size{width, height}
{
}

void VTPageView::buildInterface()
{
    VTUI::buildInterface();
    _lastPage = addChild(make<KelpBitmap>());
    _nextButton = addChild(make<ArrowButton>(true));
    _prevButton = addChild(make<ArrowButton>());
    _prevButton->setEnabled(false);
    _subscriptions += onPressOrClick(*_nextButton, [this] { turnBy(1); });
    _subscriptions += onPressOrClick(*_prevButton, [this] { turnBy(-1); });
    invalidateFrame();
}

void VTPageView::release()
{
    _subscriptions.clear();
    _page->release();
    removeAllChildren();
}

void VTPageView::setWidth(double width)
{
    // exchange() returns the old width, so setting the same value again causes no new layout.
    if (std::exchange(_size.width, width) != width)
        invalidateFrame();
}

void VTPageView::setHeight(double height)
{
    if (std::exchange(_size.height, height) != height)
        invalidateFrame();
}

void VTPageView::setClipsToBounds(bool clips)
{
    if (std::exchange(_clipsToBounds, clips) != clips)
        invalidateFrame();
}

void VTPageView::setPage(std::shared_ptr<VTUI> page)
{
    // At the bottom of the stack, so that the arrows stay above the page.
    _page = addChildAt(std::move(page), 0);
}

void VTPageView::slideAcrossStage()
{
    setClipsToBounds(false);
    setContentSize({static_cast<double>(stageWidth()), static_cast<double>(stageHeight())});
}

void VTPageView::reload()
{
    // Rendering alone might find nothing to update. Marking the properties as changed leads to
    // updateProperties(), and so back to the first page.
    invalidateProperties();
    render();
}

void VTPageView::setCurrentPage(int index)
{
    if (index != _currentPage && hasPage(index))
        jumpTo(index);
}

void VTPageView::updateProperties()
{
    jumpTo(0);
}

void VTPageView::updateFrame(const Rect& /*frame*/)
{
    const Rect area{0, 0, width(), height()};
    setClipRect(_clipsToBounds ? std::optional(area) : std::nullopt);
    _nextButton->setX(width() - _nextButton->width());
    Layout::centreDown(*_nextButton, height());
    Layout::centreDown(*_prevButton, height());

    if (isMobile()) {
        graphics().clear();
        graphics().drawRect(area, Fill::solid(0, 0));
    }
}

void VTPageView::showPage(int index)
{
    _currentPage = index;
    // An empty list still comes here with index 0. The page then gets empty data and both arrows
    // are disabled.
    _page->setData(hasPage(index) ? getPageData(index) : AnyValue());
    _page->render();
    _prevButton->setEnabled(hasPage(index - 1));
    _nextButton->setEnabled(hasPage(index + 1));
    pageShown();
}

void VTPageView::jumpTo(int index)
{
    // The page is filled and rendered first, since centring needs its new size.
    showPage(index);
    Layout::centreAcross(*_page, width());
    Layout::centreDown(*_page, height());
}

void VTPageView::turnBy(int step)
{
    if (!hasPage(_currentPage + step))
        return;
    // Must come before showPage(), which overwrites the only page object.
    drawLastPage();
    showPage(_currentPage + step);

    const double span = _contentSize ? _contentSize->width : width();
    // Negative when the content area is wider than the view. For a view of 700, an area of 1000
    // and a page of 600, left is -150, so pages wait at -750 on one side and at 850 on the other.
    const double left = halve(width() - span);
    const double beyondLeft = left - _page->width();
    const double beyondRight = left + span;
    _page->setX(step > 0 ? beyondRight : beyondLeft);

    // A second turn may come during a slide. The old tweens go first, so that they don't pull the
    // same objects towards other places.
    _tweens.release();
    _tweens.tween(*_lastPage, TWEEN_TIME).to(X, step > 0 ? beyondLeft : beyondRight);
    _tweens.tween(*_page, TWEEN_TIME).to(X, halve(width() - _page->width())).onComplete([this] {
        removeChild(_lastPage);
    });
    dispatch(VTPageViewEvent(_page->data(), _currentPage));
}

void VTPageView::drawLastPage()
{
    _lastPage->setBitmapData(Bitmap::snapshot(*_page, truncate(_page->width()), truncate(_page->height())));
    _lastPage->render();
    // Taken from where the page is now, even halfway through a slide, so the outgoing picture
    // doesn't jump.
    _lastPage->setPosition(_page->position());
    // Also puts the snapshot back after the end of the last slide removed it.
    addChildAt(_lastPage, 0);
}

} // namespace vt
