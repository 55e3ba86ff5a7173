#pragma once

#include "controls/buttons/ArrowButton.h"
#include "controls/pages/VTPageViewEvent.h"
#include "core/ui/VTUI.h"
#include "kelp/display/KelpBitmap.h"

namespace vt {

/// Shows one record of a list at a time between two arrows. One page object serves every record; the page that slides
/// out is a snapshot of it. A subclass supplies the page object and the records.
class VTPageView : public VTUI {
public:
    static constexpr double TWEEN_TIME = 0.3;

    VTPageView(double width, double height);

    /// The view's own size, whatever it holds. Setting it scales nothing.
    double width() const final { return _size.width; }
    double height() const final { return _size.height; }
    void setWidth(double width) final;
    void setHeight(double height) final;

    bool clipsToBounds() const { return _clipsToBounds; }
    void setClipsToBounds(bool clips);

    /// The area, centred on the view, at whose edges pages enter and leave. Without one it is the view itself.
    void setContentSize(Size size) { _contentSize = size; }

    ArrowButton& nextButton() const { return *_nextButton; }
    ArrowButton& prevButton() const { return *_prevButton; }

    virtual int numberOfPages() const = 0;
    int currentPage() const { return _currentPage; }

    /// Jumps without a slide or an event. Does nothing for an index that the list does not have.
    void setCurrentPage(int index);

    void release() override;

protected:
    void buildInterface() override;
    void updateProperties() override;
    void updateFrame(const Rect& frame) override;

    void setPage(std::shared_ptr<VTUI> page);
    virtual AnyValue getPageData(int index) const = 0;

    /// Lets pages travel right across the screen.
    void slideAcrossStage();

    /// Shows the first page of a new list at once.
    void reload();

    /// Runs whenever a page has been put on show, by a new list, a jump or a slide.
    virtual void pageShown() { }

private:
    bool hasPage(int index) const { return index >= 0 && index < numberOfPages(); }
    void showPage(int index);
    void jumpTo(int index);
    void turnBy(int step);
    void drawLastPage();

    Size _size;
    int _currentPage = 0;
    std::optional<Size> _contentSize;
    bool _clipsToBounds = true;
    std::shared_ptr<ArrowButton> _nextButton;
    std::shared_ptr<ArrowButton> _prevButton;
    std::shared_ptr<VTUI> _page;
    std::shared_ptr<KelpBitmap> _lastPage;
};

} // namespace vt
