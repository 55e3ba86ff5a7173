#pragma once

#include "core/ui/ScreenShell.h"

namespace vt {

class ApplicationBackground;
class ShellMediator;
struct VTPopoverMessage;

/// The top of the user interface. It shows one screen at a time, stacks popovers over it, and owns the background of
/// drifting clouds. Whatever leaves reports how long its exit takes, and whatever comes is told that time.
class VTShell : public ScreenShell {
public:
    void showPreloader(std::shared_ptr<VTView> preloader) override;
    void showWelcome();
    void showIntro();
    void showLevelSelect();
    void showGameInfo();
    void showGame();

    void showAudioSettings();
    void showPauseMenu();
    void showHelp();
    void showLevelComplete();
    void showEndGame();
    void showLeaderBoard();
    void showMessage(const VTPopoverMessage& message);

    /// Closing the top popover brings back the one below. One that is not on the stack is ignored.
    void closePopover(const VTView* popover);
    /// At once, without their exits.
    void closeAllPopovers();

    void stopBackgroundAnimation();
    void playBackgroundAnimation();

protected:
    void initialize() override;
    void buildInterface() override;

private:
    void changeView(std::shared_ptr<VTView> view);
    void pushPopover(std::shared_ptr<VTView> popover);

    std::shared_ptr<ShellMediator> _mediator;
    /// Bottom first.
    std::vector<std::shared_ptr<VTView>> _popovers;
    std::shared_ptr<VTView> _currentView;
    std::shared_ptr<ApplicationBackground> _background;
};

} // namespace vt
