#pragma once

#include "screens/views/PanelView.h"

namespace vt {

class LevelPages;
class SelectLevelMediator;
class SimpleButton;

/// Pages through the venues, each with its music and its three stage cards, and opens the settings and the leaderboard.
class SelectLevelView : public PanelView {
public:
    static constexpr std::string_view MEDIATOR_NAME = "SelectLevelView";

    void release() override;
    void animateIn(double delay) override;
    double animateOut() override;

protected:
    void initialize() override;
    void buildInterface() override;

private:
    void buildPages();
    std::shared_ptr<SimpleButton> addIconButton(std::string_view face, double x);

    void enterAfterTitle(double delay);
    void enterOverGame();
    void enterAfterIntro(double delay);

    std::shared_ptr<SelectLevelMediator> _mediator;
    bool _animateToGame = false;
    std::shared_ptr<KelpBitmap> _paths;
    std::shared_ptr<LevelPages> _levelPages;
    std::shared_ptr<SimpleButton> _leaderboardButton;
    std::shared_ptr<SimpleButton> _soundButton;
    std::shared_ptr<KelpBitmap> _talvixCTA;
};

} // namespace vt
