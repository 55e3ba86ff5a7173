#pragma once

#include "controls/pages/VTPageView.h"
#include "core/model/VTHelpPage.h"

namespace vt {

/// Pages through help pages, above a row of dots that marks the one on show.
class HelpPages : public VTPageView {
public:
    using VTPageView::VTPageView;

    void setPages(std::vector<VTHelpPage> pages);
    int numberOfPages() const override { return static_cast<int>(_pages.size()); }

    void release() override;

protected:
    void buildInterface() override;
    AnyValue getPageData(int index) const override;
    void pageShown() override;

private:
    std::vector<VTHelpPage> _pages;
    std::shared_ptr<Shape> _pageIcons;
};

} // namespace vt
