#pragma once

#include "controls/buttons/TwoFacedButton.h"

namespace vt {

/// One of the two tabs above the leaderboard's table.
class LeaderboardTab : public TwoFacedButton {
public:
    LeaderboardTab();

    void setSelected(bool selected) override;

protected:
    void buildInterface() override;
};

} // namespace vt
