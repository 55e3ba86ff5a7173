/*
 * Adds a centred title to the two-skinned button and recolours it with the selection.
 */
#include "controls/buttons/LeaderboardTab.h"

#include "controls/style/Labels.h"
#include "core/assets/Leaderboard.h"
#include "platform/base/Numbers.h"

namespace vt {

namespace {

constexpr double TAB_TITLE_SIZE = 20;
constexpr double TAB_LIP = 4;

} // namespace

LeaderboardTab::LeaderboardTab()
    : TwoFacedButton(Leaderboard::TAB_OFF, Leaderboard::TAB_ON)
{
}

void LeaderboardTab::buildInterface()
{
    TwoFacedButton::buildInterface();
    const auto label = Labels::column("", TAB_TITLE_SIZE, Palette::BROWN, 0);
    label->setWidth(width());
    // The lip is left out of the centring, which lifts the label a little. At scale 1, a skin 44
    // high and a label 24 high give (44 - 24 - 4) / 2 = 8.
    label->setY(halve(height() - label->height() - TAB_LIP * appScale()));
    setTitleLabel(label);
}

void LeaderboardTab::setSelected(bool selected)
{
    TwoFacedButton::setSelected(selected);
    titleLabel()->setTextColor(selected ? Palette::WHITE : Palette::BROWN);
}

} // namespace vt
