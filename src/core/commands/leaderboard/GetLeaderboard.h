#pragma once

#include "core/commands/VTAPICommand.h"

namespace vt {

/// Reads one stage's leaderboards. A read that a newer one has superseded ends in silence, since its times would be
/// shown under the newer stage's title.
class GetLeaderboard : public VTAPICommand {
public:
    void execute(const Notification& notification) override;

protected:
    void complete(const Json& answer) override;
    void fail(const Json& error) override;

private:
    unsigned _read = 0;
};

} // namespace vt
