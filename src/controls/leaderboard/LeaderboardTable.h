#pragma once

#include "controls/leaderboard/VTLeaderboardCell.h"

#include <array>
#include <span>

namespace vt {

/// The leaderboard's window: ten rows, or a message in their place. It is dragged when its list is longer than it.
class LeaderboardTable : public VTUI {
public:
    static constexpr std::size_t ROW_COUNT = 10;
    static constexpr Rect WINDOW{0, 0, 410, 280};

    /// Shows the first ten, and keeps the window within the list.
    void showEntries(std::span<const VTLeaderboardEntry> entries);

    /// Empties the rows and goes back to the top.
    void showMessage(std::string text);
    void clearMessage() { _messageLabel->setText(""); }

    void release() override;

protected:
    void buildInterface() override;

private:
    void scrollTo(double top);
    void beginDrag();
    void followPointer();

    std::array<std::shared_ptr<VTLeaderboardCell>, ROW_COUNT> _cells;
    std::shared_ptr<TextField> _messageLabel;
    Rect _window;
    double _listHeight = 0;
    double _lastPointerY = 0;
    Subscriptions _drag;
};

} // namespace vt
