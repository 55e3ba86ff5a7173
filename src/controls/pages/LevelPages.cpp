/*
 * Pages through a list of venues that it doesn't own, handing each one to a single LevelPage.
 */
#include "controls/pages/LevelPages.h"

#include "controls/pages/LevelPage.h"

namespace vt {

void LevelPages::buildInterface()
{
    VTPageView::buildInterface();
    slideAcrossStage();
    setPage(make<LevelPage>());
}

void LevelPages::setLevels(std::span<const VTLevel> levels)
{
    _levels = levels;
    reload();
}

void LevelPages::release()
{
    VTPageView::release();
    _levels = {};
}

AnyValue LevelPages::getPageData(int index) const
{
    // LevelPage looks for exactly this type, a pointer to a const VTLevel.
    return &_levels[static_cast<std::size_t>(index)];
}

} // namespace vt
