#pragma once

#include "controls/pages/LevelButton.h"
#include "controls/pages/SelectLevelEvent.h"
#include "core/model/StageId.h"

#include <array>

namespace vt {

/// A venue's name above the cards of its stages. Its data is a `const VTLevel*`. Until the venue's release date, which
/// the page then shows, all its cards are locked.
class LevelPage : public VTUI {
public:
    /// From the first card to the last, and from the origin to their bottom edge, whatever the labels say.
    double width() const override { return _levelButtons.back()->bounds().right(); }
    double height() const override { return _levelButtons.back()->bounds().bottom(); }

    void release() override { _subscriptions.clear(); }

protected:
    void buildInterface() override;
    void updateProperties() override;

private:
    const VTLevel* level() const;
    void showName(const VTLevel& venue, bool isReleased);
    void showCards(const VTLevel& venue, bool isReleased);

    std::array<std::shared_ptr<LevelButton>, StageId::STAGES_PER_LEVEL> _levelButtons;
    std::shared_ptr<TextField> _titleLabel;
    std::shared_ptr<TextField> _lockedLabel;
};

} // namespace vt
