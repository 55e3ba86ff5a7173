#pragma once

#include "screens/views/PanelView.h"

namespace vt {

class GreenButtonLarge;
class HelpPages;
class IntroMediator;

/// How to play: the general help pages, and a button that says "Skip" until the last of them has been reached.
class IntroView : public PanelView {
public:
    static constexpr std::string_view MEDIATOR_NAME = "IntroView";

    void animateIn(double delay) override;
    double animateOut() override;
    void release() override;

protected:
    void initialize() override;
    void buildInterface() override;

private:
    void buildPages();
    void buildSkipButton();

    std::shared_ptr<IntroMediator> _mediator;
    std::shared_ptr<KelpBitmap> _paths;
    std::shared_ptr<HelpPages> _helpPages;
    std::shared_ptr<GreenButtonLarge> _skipButton;
};

} // namespace vt
