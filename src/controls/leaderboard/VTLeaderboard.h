#pragma once

#include "controls/buttons/ArrowButton.h"
#include "controls/leaderboard/LeaderboardMediator.h"
#include "controls/leaderboard/LeaderboardTable.h"
#include "controls/leaderboard/SignInPanel.h"
#include "controls/leaderboard/SlidingTitle.h"
#include "controls/widgets/Distractor.h"
#include "core/ui/VTView.h"
#include "kelp/controls/buttons/ButtonGroup.h"

namespace vt {

/// The best times of one stage, everyone's or the player's friends', with arrows that step through all stages. It opens
/// at the leaderboard's cursor and asks the game server at once.
class VTLeaderboard : public VTView {
public:
    static constexpr std::string_view MEDIATOR_NAME = "VTLeaderboard";

    double width() const override;

    /// Draws the selected tab's list as the proxy holds it now.
    void reload();
    void showError();
    void facebookConnected();

    void release() override;

protected:
    void initialize() override;
    void buildInterface() override;

private:
    enum class Step { Back, Forward };

    void buildTitleRow();
    void buildTabs();
    void buildWindow();

    std::string stageTitle() const;
    bool showsFriends() const;
    void enableArrows();
    void turnPage(Step step);
    void changeTab();
    void stopWaiting();
    void setRankLine(std::string text);

    std::shared_ptr<LeaderboardMediator> _mediator;
    std::shared_ptr<ArrowButton> _prevButton;
    std::shared_ptr<ArrowButton> _nextButton;
    std::shared_ptr<SlidingTitle> _currentLevelTitle;
    std::shared_ptr<ButtonGroup> _buttonGroup;
    std::shared_ptr<TextField> _rankLabel;
    std::shared_ptr<LeaderboardTable> _table;
    std::shared_ptr<SignInPanel> _facebookCTA;
    std::shared_ptr<Distractor> _distractor;
    /// While a page change waits for its answer, there is no other.
    bool _isBusy = false;
};

} // namespace vt
