/*
 * Shows one venue at a time: its name, a release date if it isn't out yet, and a row of stage
 * cards. The venue is reached through a pointer in the page's data, and each update passes it and
 * its release state on to the name and the cards. A click on a card leaves the page as an event
 * that carries the venue and the card's position.
 */
#include "controls/pages/LevelPage.h"

#include "controls/buttons/ButtonActions.h"
#include "controls/style/Labels.h"
#include "controls/style/Layout.h"
#include "kelp/util/DateUtils.h"

namespace vt {

namespace {

constexpr double CARD_PITCH = 240;
constexpr double CARDS_BOTTOM = 360;

constexpr double VENUE_NAME_SIZE = 47;
constexpr double OPEN_NAME_Y = 8;
/// High enough to leave room for the release date, low enough to clear the header's awning.
constexpr double LOCKED_NAME_Y = -3;
constexpr double RELEASE_DATE_SIZE = 26;
constexpr double RELEASE_DATE_OVERLAP = 4;

} // namespace

void LevelPage::buildInterface()
{
    VTUI::buildInterface();
    _titleLabel = addChild(Labels::heading("", VENUE_NAME_SIZE));
    // Only made here. showName() adds it to the page when there is a date to show.
    _lockedLabel = Labels::tight(Labels::line("", RELEASE_DATE_SIZE, Palette::BROWN));

    int stage = 0;
    for (auto& card : _levelButtons) {
        card = addChild(make<LevelButton>());
        // Lines the cards up by their bottom edges: at scale 1 a card 280 high sits at y = 80.
        card->setPosition(scaled(CARD_PITCH * stage), scaled(CARDS_BOTTOM) - card->height());
        // The position is captured by value, so each card keeps its own. The venue is looked up at
        // the click, because the same cards serve every venue in turn.
        _subscriptions += onClick(*card, [this, stage] { dispatch(SelectLevelEvent(*level(), stage)); });
        ++stage;
    }
    // There is no venue yet, so this hides the page until it gets one.
    updateProperties();
}

// Null both when the page has no data and when the data is itself a null pointer.
const VTLevel* LevelPage::level() const
{
    const auto* record = dataAs<const VTLevel*>();
    return record ? *record : nullptr;
}

void LevelPage::updateProperties()
{
    const VTLevel* venue = level();
    setVisible(venue != nullptr);
    if (!venue)
        return;

    const bool isReleased = venue->isReleased();
    // Before the release no click reaches the cards.
    setPointerChildren(isReleased);
    showName(*venue, isReleased);
    showCards(*venue, isReleased);
}

void LevelPage::showName(const VTLevel& venue, bool isReleased)
{
    _titleLabel->setText(venue.name);
    Layout::placeCentred(*_titleLabel, width(), isReleased ? OPEN_NAME_Y : LOCKED_NAME_Y);

    // Taken off on every update, or a released venue would keep the date of the one shown before
    // it.
    removeChild(_lockedLabel);
    if (isReleased || !venue.available)
        return;
    _lockedLabel->setText(Labels::copy("SelectLevel", "Available") + " "
                          + DateUtils::formatDateSimple(*venue.available, "MMMM D"));
    Layout::centreAcross(*addChild(_lockedLabel), width());
    _lockedLabel->setY(_titleLabel->bounds().bottom() - scaled(RELEASE_DATE_OVERLAP));
}

void LevelPage::showCards(const VTLevel& venue, bool isReleased)
{
    for (std::size_t position = 0; position < _levelButtons.size(); ++position) {
        LevelButton& card = *_levelButtons[position];
        // A venue with fewer stages than the page has cards fills the rest with default stages.
        const VTStage stage = position < venue.stages.size() ? venue.stages[position] : VTStage();
        // An unreleased venue shows padlocks even on stages marked as unlocked.
        if (isReleased && stage.unlocked)
            card.unlock(stage.image);
        else
            card.lock();
        card.setData(stage);
        card.render();
    }
}

} // namespace vt
