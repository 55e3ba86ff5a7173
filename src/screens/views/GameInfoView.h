#pragma once

#include "screens/views/PanelView.h"

namespace vt {

class GameInfoMediator;
class GreenButtonLarge;
class HelpPage;

/// Introduces a venue before its first stage: its name, its strategy page and a button that starts the game.
class GameInfoView : public PanelView {
public:
    static constexpr std::string_view MEDIATOR_NAME = "GameInfoView";

    void animateIn(double delay) override;
    double animateOut() override { return openCurtain(); }

protected:
    void initialize() override;
    void buildInterface() override;

private:
    void fillHeaderAndFooter();

    std::shared_ptr<GameInfoMediator> _mediator;
    std::shared_ptr<KelpBitmap> _levelStyle;
    std::shared_ptr<HelpPage> _levelHelp;
    std::shared_ptr<GreenButtonLarge> _playButton;
    std::shared_ptr<KelpBitmap> _talvixCTA;
};

} // namespace vt
