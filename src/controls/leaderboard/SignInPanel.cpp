/*
 * Paints a rounded block and puts an invitation and a sign-in button on it. It listens to nothing
 * itself, so whoever holds the panel must act on the click.
 */
#include "controls/leaderboard/SignInPanel.h"

#include "controls/buttons/BlueButton.h"
#include "controls/leaderboard/LeaderboardTable.h"
#include "controls/style/Labels.h"
#include "controls/style/Layout.h"

namespace vt {

namespace {

constexpr double SIGN_IN_CORNER_RADIUS = 5;
constexpr double SIGN_IN_TEXT_SIZE = 28;
constexpr double SIGN_IN_TEXT_WIDTH = 350;
constexpr double SIGN_IN_TEXT_Y = 66;
constexpr double SIGN_IN_BUTTON_WIDTH = 278;
constexpr double SIGN_IN_BUTTON_Y = 154;

} // namespace

void SignInPanel::buildInterface()
{
    VTUI::buildInterface();
    // Taken from the table's own constant, so the two keep the same size if that window changes.
    const Rect area = Layout::scaledRect(LeaderboardTable::WINDOW);
    graphics().drawRoundRect(area, SIGN_IN_CORNER_RADIUS * appScale(), Fill::solid(Palette::BEIGE));

    const auto text = Labels::message(Labels::copy("Leaderboard", "Connect"), SIGN_IN_TEXT_SIZE, SIGN_IN_TEXT_WIDTH);
    Layout::placeCentred(*addChild(text), area.width, SIGN_IN_TEXT_Y);
    // The button comes back with its title and width set and already rendered, so it can be
    // centred at once.
    const auto button = TextButton::titled<BlueButton>(Labels::copy("Common", "FacebookConnect"), SIGN_IN_BUTTON_WIDTH);
    Layout::placeCentred(*addChild(button), area.width, SIGN_IN_BUTTON_Y);
}

} // namespace vt
