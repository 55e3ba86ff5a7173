/*
 * Slides a window over a column of rows by moving the scroll rectangle, while the rows stay where
 * they are. A press on the window starts a drag, whose moves and release are heard from the stage,
 * so it goes on when the pointer leaves the table.
 */
#include "controls/leaderboard/LeaderboardTable.h"

#include "controls/style/Labels.h"
#include "controls/style/Layout.h"
#include "platform/display/Stage.h"

#include <algorithm>

namespace vt {

namespace {

constexpr double ROW_PITCH = 50;
constexpr double TABLE_MESSAGE_SIZE = 24;
constexpr double TABLE_MESSAGE_WIDTH = 340;

} // namespace

void LeaderboardTable::buildInterface()
{
    VTUI::buildInterface();
    for (std::size_t row = 0; row < ROW_COUNT; ++row) {
        _cells[row] = addChild(make<VTLeaderboardCell>());
        _cells[row]->setY(scaled(ROW_PITCH * static_cast<double>(row)));
    }
    _messageLabel = addChild(Labels::message("", TABLE_MESSAGE_SIZE, TABLE_MESSAGE_WIDTH));
    _window = Layout::scaledRect(WINDOW);
    // With no list yet, this sets up the clipping and the area that takes presses.
    scrollTo(0);
    _subscriptions += listen(PointerEvent::DOWN, [this] { beginDrag(); });
}

void LeaderboardTable::release()
{
    // The drag's listeners sit on the stage and capture this table, so they must not outlive it.
    _subscriptions.clear();
    _drag.clear();
}

void LeaderboardTable::showEntries(std::span<const VTLeaderboardEntry> entries)
{
    const std::size_t shown = std::min(entries.size(), ROW_COUNT);
    // Goes through all the rows, so that those left from a longer list are emptied: three entries
    // fill rows 0 to 2 and clear 3 to 9.
    for (std::size_t row = 0; row < ROW_COUNT; ++row)
        _cells[row]->setData(row < shown ? AnyValue(entries[row]) : AnyValue());
    clearMessage();
    _listHeight = scaled(ROW_PITCH * static_cast<double>(entries.size()));
    // Keeps the position, but clamps it again in case the new list is shorter.
    scrollTo(_window.y);
}

void LeaderboardTable::showMessage(std::string text)
{
    // Must come first: it wipes the old message and scrolls to the top, where the message is
    // centred.
    showEntries({});
    _messageLabel->setText(std::move(text));
    Layout::centreAcross(*_messageLabel, _window.width);
    Layout::centreDown(*_messageLabel, _window.height);
}

void LeaderboardTable::scrollTo(double top)
{
    // At scale 1, a list 500 high in the window of 280 stops at 220. For a list 150 high the
    // difference is -130, and the inner max raises it to 0, since std::clamp needs its upper bound
    // not to be below the lower.
    _window.y = std::clamp(top, 0.0, std::max(_listHeight - _window.height, 0.0));
    setScrollRect(_window);

    // What takes the presses must stay in the window as the content moves.
    graphics().clear();
    graphics().drawRect(_window, Fill::solid(0, 0));
}

void LeaderboardTable::beginDrag()
{
    if (_listHeight <= _window.height)
        return;
    Stage& screen = Stage::instance();
    _lastPointerY = screen.pointerPosition().y;
    // A new press replaces the listeners of a drag that has not ended.
    _drag.clear();
    _drag += screen.listen(PointerEvent::MOVE, [this] { followPointer(); });
    _drag += screen.listen(PointerEvent::UP, [this] { _drag.clear(); });
}

void LeaderboardTable::followPointer()
{
    const double y = Stage::instance().pointerPosition().y;
    // The exchange stores the new position and yields the old one. A pointer going from 200 to 190
    // moves the window 10 further down the list.
    scrollTo(_window.y - (y - std::exchange(_lastPointerY, y)));
}

} // namespace vt
