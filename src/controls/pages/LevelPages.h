#pragma once

#include "controls/pages/SelectLevelEvent.h"
#include "controls/pages/VTPageView.h"

#include <span>

namespace vt {

/// Pages through the venues. A click on an open stage bubbles out of it as a SelectLevelEvent.
class LevelPages : public VTPageView {
public:
    using VTPageView::VTPageView;

    /// The records must outlive the view, as the stages proxy's do.
    void setLevels(std::span<const VTLevel> levels);
    int numberOfPages() const override { return static_cast<int>(_levels.size()); }

    void release() override;

protected:
    void buildInterface() override;
    AnyValue getPageData(int index) const override;

private:
    std::span<const VTLevel> _levels;
};

} // namespace vt
