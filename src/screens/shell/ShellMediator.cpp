/*
 * Maps notifications to methods of VTShell. Views and popovers that need no data are found by id
 * in two route tables, while messages and closing requests bring their own argument and have
 * handlers of their own. The constructor sets up the handlers, and onRegister then sends the first
 * notifications, so the answer to INITIALIZE finds them in place.
 */
#include "screens/shell/ShellMediator.h"

#include "core/Popovers.h"
#include "core/Settings.h"
#include "core/Views.h"
#include "core/ui/AppMetrics.h"
#include "screens/shell/StartUpError.h"
#include "screens/shell/VTShell.h"

#include <array>
#include <span>

namespace vt {

namespace {

/// The names of the settings that hold the operator's analytics properties.
constexpr std::string_view GA_ANALYTICS_ID_MOBILE = Settings::ANALYTICS_ID_MOBILE;
constexpr std::string_view GA_ANALYTICS_ID_WEB = Settings::ANALYTICS_ID_WEB;

// Pairs an id with a shell method that takes no arguments; a screen that needs data cannot be
// reached this way.
struct ShellRoute {
    std::string_view id;
    void (VTShell::*show)();
};

constexpr std::array VIEW_ROUTES{
    ShellRoute{Views::WELCOME, &VTShell::showWelcome},
    ShellRoute{Views::INTRO, &VTShell::showIntro},
    ShellRoute{Views::SELECT_LEVEL, &VTShell::showLevelSelect},
    ShellRoute{Views::GAME_INFO, &VTShell::showGameInfo},
    ShellRoute{Views::GAME, &VTShell::showGame},
};

constexpr std::array POPOVER_ROUTES{
    ShellRoute{Popovers::AUDIO, &VTShell::showAudioSettings},
    ShellRoute{Popovers::PAUSE, &VTShell::showPauseMenu},
    ShellRoute{Popovers::HELP, &VTShell::showHelp},
    ShellRoute{Popovers::LEADER_BOARD, &VTShell::showLeaderBoard},
    ShellRoute{Popovers::STAGE_COMPLETE, &VTShell::showLevelComplete},
    ShellRoute{Popovers::END_GAME, &VTShell::showEndGame},
};

// An id that is in no route does nothing and reports nothing, so a new view or popover needs its
// entry in the table above. The loop does not stop at a match, so ids must be unique within a
// table.
void followRoute(VTShell& shell, std::span<const ShellRoute> routes, std::string_view id)
{
    for (const ShellRoute& route : routes) {
        if (route.id == id)
            (shell.*route.show)();
    }
}

} // namespace

ShellMediator::ShellMediator(VTShell& view)
    : VTMediator(MEDIATOR_NAME, &view)
{
    using namespace Notifications;
    on(INITIALIZATION_COMPLETE, [this] { shell().showWelcome(); });
    // The mediator passes itself as the box's delegate. Its popoverDidCancel returns true, so
    // pressing OK closes the box.
    on(INITIALIZATION_FAILED, [this] { shell().showMessage(startUpError(shared(*this))); });
    on(SHOW_VIEW, [this](std::string_view id) { followRoute(shell(), VIEW_ROUTES, id); });
    on(SHOW_POPOVER, [this](std::string_view id) { followRoute(shell(), POPOVER_ROUTES, id); });
    // The pointer only serves to find the popover on the stack, where the shell compares it
    // without dereferencing it.
    on(HIDE_POPOVER, [this](const VTView* popover) { shell().closePopover(popover); });
    on(HIDE_ALL_POPOVERS, [this] { shell().closeAllPopovers(); });
    on(SHOW_MESSAGE, [this](const VTPopoverMessage& message) { shell().showMessage(message); });
    on(STOP_BACKGROUND_ANIMATION, [this] { shell().stopBackgroundAnimation(); });
    on(START_BACKGROUND_ANIMATION, [this] { shell().playBackgroundAnimation(); });
}

void ShellMediator::onRegister()
{
    // On a phone it is the preloader that starts the application.
    const bool isMobile = AppMetrics::isMobile();
    if (!isMobile)
        sendNotification(Notifications::INITIALIZE);
    // Tracking starts on both platforms; only the name of the setting differs.
    sendNotification(Notifications::START_TRACKING,
                     Settings::get(isMobile ? GA_ANALYTICS_ID_MOBILE : GA_ANALYTICS_ID_WEB));
}

VTShell& ShellMediator::shell() const
{
    return *viewComponent<VTShell>();
}

} // namespace vt
