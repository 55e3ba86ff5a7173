/*
 * Turns help pages and picks venue cards, and checks the arrows, the page shown and the events
 * raised. showHelp() and showVenues() put a view on the stage and listen there, and their
 * callbacks append to turnedTo and chosen. Tests compare these lists whole, so an extra event
 * fails them just as a missing one does.
 */
#include "controls/ControlsTest.h"
#include "controls/pages/HelpPages.h"
#include "controls/pages/LevelPages.h"
#include "core/proxies/HelpProxy.h"
#include "core/proxies/StagesProxy.h"

#include <gmock/gmock.h>

namespace vt::test {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Pages : public ControlsTest {
protected:
    HelpPages& showHelp(std::size_t pageCount)
    {
        auto pages = proxy<HelpProxy>().getPages();
        pages.resize(pageCount);
        auto& view = show<HelpPages>(860, 340);
        view.setPages(pages);
        // Listens only after the first setPages(), so turnedTo holds later turns alone.
        _listening += Stage::instance().listen(VTPageViewEvent::PAGE_CHANGED, [this](VTPageViewEvent& event) {
            turnedTo.push_back(event.currentPageIndex);
        });
        return view;
    }

    // The test must fill venues first, since they are handed to the view here.
    void showVenues()
    {
        show<LevelPages>(870, 360).setLevels(venues);
        _listening += Stage::instance().listen(SelectLevelEvent::STAGE_SELECTED, [this](SelectLevelEvent& event) {
            chosen.emplace_back(event.level.index, event.stage);
        });
    }

    // The pair is previous first, then next.
    static std::pair<bool, bool> arrowsOf(const VTPageView& view)
    {
        return {view.prevButton().enabled(), view.nextButton().enabled()};
    }

    std::vector<VTLevel> venues;
    std::vector<int> turnedTo;
    std::vector<std::pair<int, int>> chosen;

private:
    Subscriptions _listening;
};

TEST_F(Pages, TheArrowsTurnPagesAlsoDuringASlideAndGoOffAtTheEnds)
{
    start();
    auto& view = showHelp(3);
    const int restingChildren = view.numChildren() - 1;
    EXPECT_THAT(arrowsOf(view), Pair(false, true));

    const Point next = player.find(Player::ARROW);
    // The clicks come without a pause, so the later ones fall within a slide. From page 0 of
    // three, two of them turn the page and the third finds the last page, hence 1, 2.
    for (int press = 0; press < 3; ++press)
        click(next);
    advance(0.35);
    EXPECT_THAT(turnedTo, ElementsAre(1, 2));
    EXPECT_THAT(arrowsOf(view), Pair(true, false));
    EXPECT_TRUE(Player::sees("Obstacles"));
    EXPECT_EQ(view.numChildren(), restingChildren);
    EXPECT_EQ(view.getChildAt(0)->x(), 55);

    player.press(Player::ARROW);
    EXPECT_THAT(turnedTo, ElementsAre(1, 2, 1));
    EXPECT_THAT(arrowsOf(view), Pair(true, true));
}

TEST_F(Pages, AFingerTurnsThePageAsItComesDownAndTheMouseOnlyWithAClick)
{
    for (const Edition edition : {Edition::WebPage, Edition::Phone}) {
        start({.edition = edition});
        auto& view = showHelp(3);
        const Point next = player.find(Player::ARROW);
        mouseDown(next);
        // On a phone the press has already turned the page. The check after the release shows that
        // the finger doesn't turn it a second time, and that the mouse turns it only then.
        EXPECT_EQ(view.currentPage(), edition == Edition::Phone ? 1 : 0);
        mouseUp(next);
        EXPECT_EQ(view.currentPage(), 1);
    }
}

TEST_F(Pages, AJumpRaisesNoEventAndAShortListHasNoArrows)
{
    start();
    auto& view = showHelp(4);
    view.setCurrentPage(3);
    EXPECT_TRUE(Player::sees("Pickups"));
    EXPECT_THAT(arrowsOf(view), Pair(true, false));

    // The view stands on page 3 when its list shrinks to one page, so it has to return to a page
    // that exists.
    view.setPages({proxy<HelpProxy>().getPages().front()});
    EXPECT_TRUE(Player::sees("Goal"));
    EXPECT_THAT(arrowsOf(view), Pair(false, false));

    view.setPages({});
    EXPECT_THAT(Player::texts(), IsEmpty());
    EXPECT_THAT(arrowsOf(view), Pair(false, false));
    // Covers the jump and both changes of the list: none of them may raise an event.
    EXPECT_THAT(turnedTo, IsEmpty());
}

TEST_F(Pages, OnlyTheCardsOfUnlockedStagesCanBeChosen)
{
    start();
    venues = proxy<StagesProxy>().getLevels();
    // Changes the test's own copy of the venues, not the proxy's. Stage 1 is left as it was, as
    // the locked card between two open ones.
    venues[0].stages[0].unlocked = true;
    venues[0].stages[2].unlocked = true;
    showVenues();

    const Point cardPitch{240, 0};
    // Goes over the three cards twice, 240 apart, first on the number and then on Play. Each pass
    // yields stages 0 and 2, so a locked card ignores both.
    for (const Point onFirstCard : {player.find("1"), player.find("Play")}) {
        for (int card = 0; card < 3; ++card)
            click(onFirstCard + cardPitch * card);
    }
    EXPECT_THAT(chosen, ElementsAre(Pair(0, 0), Pair(0, 2), Pair(0, 0), Pair(0, 2)));
}

TEST_F(Pages, AVenueIsLockedAndShowsItsDateUntilItIsReleased)
{
    start();
    venues = proxy<StagesProxy>().getLevels();
    // A year this far ahead keeps the venue unreleased whatever the clock says.
    venues[0].available = DateTime{.year = 2999, .month = 10, .day = 8};
    // Gives the next page a card that can be played, to show that the lock holds for the first
    // venue only.
    venues[1].stages[0].unlocked = true;
    showVenues();
    EXPECT_TRUE(Player::sees("Available October 8"));
    EXPECT_FALSE(Player::canPress("Play") || Player::canPress("1"));

    player.press(Player::ARROW);
    player.press("Play");
    EXPECT_FALSE(Player::sees("Available"));
    EXPECT_THAT(chosen, ElementsAre(Pair(1, 0)));
}

} // namespace

} // namespace vt::test
