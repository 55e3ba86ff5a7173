/*
 * Passes three notifications on to the control and answers its questions from the proxies. A
 * request leaves as a notification too; when its outcome is announced, the control is told to
 * reload or to show an error, and it fetches the list itself.
 */
#include "controls/leaderboard/LeaderboardMediator.h"

#include "controls/leaderboard/VTLeaderboard.h"
#include "core/proxies/StagesProxy.h"

namespace vt {

LeaderboardMediator::LeaderboardMediator(std::string_view name, Object* view)
    : VTPopoverMediator(name, view)
{
    // The pointer to member lets one lambda serve all three. The control is looked up at the time
    // of each notification, not when the handler is registered.
    const auto forward = [this](NotificationName<> notification, void (VTLeaderboard::*operation)()) {
        on(notification, [this, operation] {
            if (auto* control = viewComponent<VTLeaderboard>())
                (control->*operation)();
        });
    };
    forward(Notifications::FACEBOOK_CONNECTED, &VTLeaderboard::facebookConnected);
    forward(Notifications::GET_LEADERBOARD_COMPLETE, &VTLeaderboard::reload);
    forward(Notifications::GET_LEADERBOARD_FAILED, &VTLeaderboard::showError);
}

const LeaderboardProxy::Entries& LeaderboardMediator::getGlobalLeaderboard()
{
    return getLeaderboardProxy()->getGlobalLeaderboardData();
}

const LeaderboardProxy::Entries& LeaderboardMediator::getFriendsLeaderboard()
{
    return getLeaderboardProxy()->getFriendsLeaderboardData();
}

void LeaderboardMediator::getCurrentLeaderboard()
{
    // The cursor is read as the request is made, so a page turn must move it before asking.
    const StageId cursor = getLeaderboardProxy()->getCursor();
    getLeaderboardAt(cursor.level, cursor.stage);
}

void LeaderboardMediator::getLeaderboardAt(int level, int stage)
{
    sendNotification(Notifications::GET_LEADERBOARD, GetLeaderboardToken{level, stage});
}

const VTLevel& LeaderboardMediator::getCurrentLevel()
{
    // The cast is for at(), which throws on an index beyond the end; a negative index becomes a
    // huge one and throws too.
    return getStagesProxy()->getLevels().at(static_cast<std::size_t>(getLeaderboardProxy()->getCurrentLevel()));
}

const VTStage& LeaderboardMediator::getCurrentStage()
{
    return getCurrentLevel().stages.at(static_cast<std::size_t>(getLeaderboardProxy()->getCurrentStage()));
}

} // namespace vt
