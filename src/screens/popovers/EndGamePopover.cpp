/*
 * Lays out the closing panel of the game: heading, banner, title, text and button, each centred at
 * a fixed height, with one more picture placed by its own coordinates. A click on the button goes
 * to the mediator, which shows level select and closes the popover.
 */
#include "screens/popovers/EndGamePopover.h"

#include "controls/buttons/ButtonActions.h"
#include "controls/buttons/GreenButtonLarge.h"
#include "controls/style/Art.h"
#include "controls/style/Labels.h"
#include "controls/style/Layout.h"
#include "core/assets/EndGame.h"
#include "screens/popovers/EndGameMediator.h"

namespace vt {

namespace {

constexpr Size END_PANEL{734, 545};
constexpr double CONGRATS_SIZE = 67;
constexpr double CONGRATS_Y = 14;
constexpr double END_BANNER_Y = 96;
constexpr double DONE_Y = 284;
constexpr double EPILOGUE_SIZE = 19;
constexpr double EPILOGUE_WIDTH = 595;
constexpr double EPILOGUE_Y = 344;
constexpr double END_BUTTON_WIDTH = 290;
constexpr double END_BUTTON_Y = 430;
// The x is 734 - 15 = 719, so the picture follows the right edge if the panel's width is changed.
constexpr Point END_BROTHER{END_PANEL.width - 15, 40};

} // namespace

void EndGamePopover::buildInterface()
{
    VTPopoverView::buildInterface();
    const auto mediator = bindMediator<EndGameMediator>(MEDIATOR_NAME);
    buildContent(END_PANEL);

    addCentred(Labels::heading(Labels::copy("EndGame", "Congrats"), CONGRATS_SIZE), CONGRATS_Y);
    addCentred(Art::picture(EndGame::BANNER), END_BANNER_Y);
    addTitle(Labels::copy("EndGame", "Done"), DONE_Y);
    addCentred(Labels::paragraph(Labels::copy("EndGame", "Body"), EPILOGUE_SIZE, EPILOGUE_WIDTH, TextAlign::Center),
               EPILOGUE_Y);

    const auto play = TextButton::titled<GreenButtonLarge>(Labels::copy("EndGame", "Play"), END_BUTTON_WIDTH);
    // The lambda copies the mediator pointer, because the local one is gone by the time of a
    // click.
    _subscriptions += onClick(*addCentred(play, END_BUTTON_Y), [mediator] { mediator->playAgain(); });
    Layout::place(*content().addChild(Art::picture(EndGame::BROTHER)), END_BROTHER.x, END_BROTHER.y);
}

} // namespace vt
