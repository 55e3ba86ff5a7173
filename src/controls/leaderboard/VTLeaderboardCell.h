#pragma once

#include "core/model/VTLeaderboardEntry.h"
#include "core/ui/VTUI.h"
#include "platform/display/TextField.h"

namespace vt {

/// One row of the leaderboard: the rank, shortened name and time of the VTLeaderboardEntry that is its data. Without
/// one it is empty. The pointer passes through it.
class VTLeaderboardCell : public VTUI {
protected:
    void buildInterface() override;
    void updateProperties() override;

private:
    void showEntry(const VTLeaderboardEntry& entry);
    void showName(const VTLeaderboardEntry& entry);

    std::shared_ptr<TextField> _rankLabel;
    std::shared_ptr<TextField> _nameLabel;
    std::shared_ptr<TextField> _youLabel;
    std::shared_ptr<TextField> _timeLabel;
};

} // namespace vt
