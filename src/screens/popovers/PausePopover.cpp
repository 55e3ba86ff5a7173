/*
 * Combines the volume sliders with a menu of two rows and two columns. One mediator serves both,
 * since the pause mediator is also an audio mediator. Quit and Resume act on that object, while
 * Leaderboard and Help use static functions.
 */
#include "screens/popovers/PausePopover.h"

#include "controls/buttons/BlueButton.h"
#include "controls/buttons/ButtonActions.h"
#include "controls/buttons/GreenButton.h"
#include "controls/style/Labels.h"
#include "controls/style/Layout.h"
#include "screens/popovers/PauseMediator.h"
#include "screens/popovers/VolumeSliders.h"

namespace vt {

namespace {

constexpr Size PAUSE_PANEL{534, 385};
constexpr double MENU_Y = 200;
constexpr double MENU_BUTTON_WIDTH = 208;
// This is 208 + 25 = 233, which leaves 25 units between the columns.
constexpr double MENU_COLUMN_PITCH = MENU_BUTTON_WIDTH + 25;
constexpr double MENU_ROW_PITCH = 70;

// The returned reference stays valid after the local pointer is gone, because the menu holds the
// button as its child.
template <class Kind>
Kind& addMenuButton(Sprite& menu, int row, int column, std::string_view copyId)
{
    Kind& button = *menu.addChild(TextButton::titled<Kind>(Labels::copy("Game", copyId), MENU_BUTTON_WIDTH));
    Layout::place(button, MENU_COLUMN_PITCH * column, MENU_ROW_PITCH * row);
    return button;
}

} // namespace

void PausePopover::buildInterface()
{
    VTPopoverView::buildInterface();
    const auto mediator = bindMediator<PauseMediator>(MEDIATOR_NAME);
    buildContent(PAUSE_PANEL);
    addTitle(Labels::copy("Common", "Settings"));
    addCentred(make<VolumeSliders>(mediator), VolumeSliders::TOP);

    const auto menu = make<Sprite>();
    _subscriptions += onClick(addMenuButton<GreenButton>(*menu, 0, 0, "Leaderboard"), PauseMediator::showLeaderboard);
    _subscriptions += onClick(addMenuButton<GreenButton>(*menu, 0, 1, "Help"), PauseMediator::showHelp);
    _subscriptions += onClick(addMenuButton<GreenButton>(*menu, 1, 0, "Quit"), [mediator] { mediator->quitGame(); });
    _subscriptions += onClick(addMenuButton<BlueButton>(*menu, 1, 1, "Resume"), [mediator] { mediator->resumeGame(); });
    // By now the menu has all its buttons, so it is centred by its full width of 233 + 208 = 441
    // units.
    addCentred(menu, MENU_Y);
}

} // namespace vt
