/*
 * Puts together the stage title with its arrows, the tabs, the rank line and the table, and keeps
 * them in step with the mediator's cursor. A request goes out when the control is built and on
 * each page turn; the answer comes back through the mediator as a call to reload or showError, and
 * both end the wait. Changing the tab asks the server for nothing: it shows the other list that
 * the proxy holds.
 */
#include "controls/leaderboard/VTLeaderboard.h"

#include "controls/buttons/ButtonActions.h"
#include "controls/buttons/LeaderboardTab.h"
#include "controls/style/Labels.h"
#include "controls/style/Layout.h"
#include "kelp/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"

#include <algorithm>

namespace vt {

namespace {

constexpr double LEADERBOARD_WIDTH = 442;
constexpr double STAGE_ARROW_SCALE = 0.5;
constexpr double STAGE_ARROW_GAP = 5;
constexpr double TABS_Y = 52;
constexpr double TAB_GAP = 8;
constexpr double RANK_LINE_SIZE = 24;
constexpr double RANK_LINE_Y = 106;
constexpr double TABLE_Y = 148;

// Positions in the button group, which follow the order in which buildTabs adds the tabs.
constexpr int EVERYONE_TAB = 0;
constexpr int FRIENDS_TAB = 1;

} // namespace

double VTLeaderboard::width() const
{
    return scaled(LEADERBOARD_WIDTH);
}

void VTLeaderboard::initialize()
{
    VTView::initialize();
    // buildInterface reads the stage's name through the mediator, so the binding has to be in
    // place before that runs.
    _mediator = bindMediator<LeaderboardMediator>(MEDIATOR_NAME);
}

void VTLeaderboard::buildInterface()
{
    VTView::buildInterface();
    buildTitleRow();
    buildTabs();

    _rankLabel = addChild(Labels::embossed(Labels::column("", RANK_LINE_SIZE, Palette::BROWN, LEADERBOARD_WIDTH)));
    _rankLabel->setY(scaled(RANK_LINE_Y));
    if (!_mediator->isFacebookConnected())
        setRankLine(Labels::copy("Leaderboard", "NoRank"));

    buildWindow();
    // Comes last, because the answer works on the table, the distractor and the rank line.
    _mediator->getCurrentLeaderboard();
}

void VTLeaderboard::buildTitleRow()
{
    _currentLevelTitle = addChild(make<SlidingTitle>());
    _currentLevelTitle->setText(stageTitle());
    Layout::centreAcross(*_currentLevelTitle, width());
    // Read after the centring, since both arrows are placed from the column's edges.
    const Rect column = _currentLevelTitle->bounds();

    _prevButton = addChild(make<ArrowButton>());
    _nextButton = addChild(make<ArrowButton>(true));
    for (const auto& arrow : {_prevButton, _nextButton}) {
        arrow->setScale(STAGE_ARROW_SCALE);
        // An arrow reports its skin's size whatever its scale, so the scale is multiplied in by
        // hand. A skin 60 high is shown 30 high, and in a column of 40 it sits at y = 5.
        arrow->setY(halve(column.height - arrow->height() * STAGE_ARROW_SCALE));
    }
    _prevButton->setX(column.x - scaled(STAGE_ARROW_GAP) - _prevButton->width() * STAGE_ARROW_SCALE);
    _nextButton->setX(column.right() + scaled(STAGE_ARROW_GAP));
    enableArrows();

    _subscriptions += onClick(*_prevButton, [this] { turnPage(Step::Back); });
    _subscriptions += onClick(*_nextButton, [this] { turnPage(Step::Forward); });
}

void VTLeaderboard::buildTabs()
{
    _buttonGroup = make<ButtonGroup>();
    const auto row = addChild(make<Sprite>());
    for (const std::string_view title : {"Everyone", "Friends"}) {
        const auto tab = row->addChild(make<LeaderboardTab>());
        tab->setTitle(Labels::copy("Leaderboard", title));
        // The result of addButton serves as the tab's place in the row. At scale 1, with tabs 200
        // wide, places 0 and 1 give x = 0 and x = 208.
        tab->setX((tab->width() + scaled(TAB_GAP)) * _buttonGroup->addButton(*tab));
    }
    Layout::placeCentred(*row, width(), TABS_Y);

    // Selected before the listener is added, so that this first choice does not run changeTab,
    // which needs the panel and the table that buildWindow makes later.
    _buttonGroup->selectIndex(EVERYONE_TAB);
    _subscriptions += _buttonGroup->listen(ButtonGroupEvent::GROUP_SELECTION_CHANGED, [this] { changeTab(); });
}

void VTLeaderboard::buildWindow()
{
    _table = addChild(make<LeaderboardTable>());
    Layout::placeCentred(*_table, width(), TABLE_Y);

    // Added after the table, so that it lies on top of it.
    _facebookCTA = addChild(make<SignInPanel>());
    _facebookCTA->setPosition(_table->position());
    _facebookCTA->setVisible(false);
    _subscriptions += onClick(*_facebookCTA, [this] { _mediator->connectToFacebook(); });

    _distractor = addChild(make<Distractor>());
    Layout::centreAcross(*_distractor, width());
    _distractor->setY(_table->y() + halve(_table->height() - _distractor->height()));
    Log::debug("Distractor width: " + numberText(_distractor->width()), this);
}

void VTLeaderboard::release()
{
    // Goes first, so that a late answer is not passed on to a table that has been released.
    unbindMediator();
    _subscriptions.clear();
    _table->release();
    VTView::release();
}

void VTLeaderboard::reload()
{
    stopWaiting();
    const auto& entries = showsFriends() ? _mediator->getFriendsLeaderboard() : _mediator->getGlobalLeaderboard();
    if (entries.empty())
        _table->showMessage(Labels::copy("Leaderboard", "NoResults"));
    else
        _table->showEntries(entries);

    // Looks for the player among the rows on show. The min keeps first() within the list, as
    // asking a span for more than it holds is undefined. When the player is not found, the rank
    // line keeps its text.
    for (const VTLeaderboardEntry& entry :
         std::span(entries).first(std::min(entries.size(), LeaderboardTable::ROW_COUNT))) {
        if (entry.isMe)
            setRankLine(replaceFirst(Labels::copy("Leaderboard", "Rank"), "{RANK}", std::to_string(entry.rank)));
    }
}

void VTLeaderboard::showError()
{
    stopWaiting();
    _table->showMessage(Labels::copy("Leaderboard", "ConnectionError"));
}

void VTLeaderboard::facebookConnected()
{
    _facebookCTA->setVisible(false);
}

std::string VTLeaderboard::stageTitle() const
{
    return _mediator->getCurrentLevel().name + " - " + _mediator->getCurrentStage().name;
}

bool VTLeaderboard::showsFriends() const
{
    return _buttonGroup->selectedIndex() == FRIENDS_TAB;
}

void VTLeaderboard::enableArrows()
{
    // turnPage has no check of its own for the ends of the stage list, so the arrows must be
    // refreshed after each move of the cursor.
    _prevButton->setEnabled(!_mediator->isFirstStage());
    _nextButton->setEnabled(!_mediator->isLastStage());
}

void VTLeaderboard::turnPage(Step step)
{
    // Tests and sets the flag in one step: the first click gets false and goes on, and later ones
    // get true and return until stopWaiting clears it.
    if (std::exchange(_isBusy, true))
        return;
    // The dots run where a message stands.
    _table->clearMessage();
    _distractor->show();

    if (step == Step::Forward) {
        // The cursor moves first, because the title, the arrows and the request below all read it.
        _mediator->nextStage();
        _currentLevelTitle->slideTo(stageTitle(), SlidingTitle::Direction::Down);
    } else {
        _mediator->lastStage();
        _currentLevelTitle->slideTo(stageTitle(), SlidingTitle::Direction::Up);
    }
    enableArrows();
    // A signed-in player's rank belongs to the stage just left, so it is blanked until the answer
    // comes. Without a sign-in the line keeps its text about having no rank.
    if (_mediator->isFacebookConnected())
        setRankLine("");
    _mediator->getCurrentLeaderboard();
}

void VTLeaderboard::changeTab()
{
    _facebookCTA->setVisible(showsFriends() && !_mediator->isFacebookConnected());
    reload();
}

void VTLeaderboard::stopWaiting()
{
    // Cleared on failure as well as on success, or the arrows would stay dead after an error.
    _isBusy = false;
    _distractor->hide();
}

void VTLeaderboard::setRankLine(std::string text)
{
    // Found before the text is moved away. In "Your rank: #12" the mark is at index 11, so the
    // black begins there; a text without the mark keeps the label's own colour.
    const std::size_t rankBegins = text.rfind('#');
    _rankLabel->setText(std::move(text));
    if (rankBegins != std::string::npos)
        _rankLabel->setRangeColor(Palette::BLACK, rankBegins);
}

} // namespace vt
