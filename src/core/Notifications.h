#pragma once

#include "core/model/GetLeaderboardToken.h"
#include "platform/mvc/Notification.h"

#include <string>

namespace vt {

class Json;
class VTView;
struct AssetProgress;
struct VTPopoverMessage;

} // namespace vt

/// The application's vocabulary: every notification between the screens, the game and the core, with its body.
namespace vt::Notifications {

inline constexpr NotificationName<> INITIALIZE{"Initialize"};
inline constexpr NotificationName<> INITIALIZATION_COMPLETE{"InitializeComplete"};
inline constexpr NotificationName<> INITIALIZATION_FAILED{"InitializeFailed"};
inline constexpr NotificationName<> SPRITESHEETS_READY{"SpritesheetsReady"};
inline constexpr NotificationName<std::string> SHOW_INIT_MESSAGE{"ShowInitMessage"};
/// The share of the start-up bar that belongs to the step now beginning.
inline constexpr NotificationName<double> SET_INIT_STEP_VALUE{"SetInitStepValue"};
inline constexpr NotificationName<> STOP_BACKGROUND_ANIMATION{"StopBackgroundAnimation"};
inline constexpr NotificationName<> START_BACKGROUND_ANIMATION{"StartBackgroundAnimation"};

/// The load of an asset that start-up waits for. The outcomes carry its id.
inline constexpr NotificationName<AssetProgress> ASSET_PROGRESS{"AssetProgress"};
inline constexpr NotificationName<std::string> ASSET_COMPLETE{"AssetComplete"};
inline constexpr NotificationName<std::string> ASSET_FAILED{"AssetFailed"};
/// The same for an asset that loads in the background.
inline constexpr NotificationName<AssetProgress> GAME_PROGRESS{"GameProgress"};
inline constexpr NotificationName<std::string> GAME_COMPLETE{"GameComplete"};
inline constexpr NotificationName<std::string> GAME_FAILED{"GameFailed"};

inline constexpr NotificationName<> FACEBOOK_LOGIN{"FacebookLogin"};
inline constexpr NotificationName<> FACEBOOK_LOGOUT{"FacebookLogout"};
inline constexpr NotificationName<> FACEBOOK_CONNECTED{"FacebookConnected"};
inline constexpr NotificationName<> GET_STATE_LOCAL{"GetStateLocal"};
inline constexpr NotificationName<> GET_STATE_REMOTE{"GetStateRemote"};
inline constexpr NotificationName<> GET_STATE_COMPLETE{"GetStateRemoteComplete"};
/// Whether the game server is to be told as well.
inline constexpr NotificationName<bool> SAVE_LEVEL_STATE{"SaveLevelState"};
inline constexpr NotificationName<> SAVE_VOLUME_STATE{"SaveVolumeState"};
/// The finishing time in whole seconds.
inline constexpr NotificationName<int> SAVE_SCORE{"SaveScore"};
/// The server's whole answer; its "LastScore" is the best time before this one, or 0.
inline constexpr NotificationName<Json> SAVE_SCORE_COMPLETE{"SaveScoreComplete"};
inline constexpr NotificationName<> SAVE_SCORE_FAILED{"SaveScoreFailed"};
inline constexpr NotificationName<GetLeaderboardToken> GET_LEADERBOARD{"GetLeaderboard"};
inline constexpr NotificationName<> GET_LEADERBOARD_COMPLETE{"GetLeaderboardComplete"};
inline constexpr NotificationName<> GET_LEADERBOARD_FAILED{"GetLeaderboardFailed"};
inline constexpr NotificationName<> POST_FACEBOOK{"PostToFacebook"};

/// One of Views, and one of Popovers.
inline constexpr NotificationName<std::string_view> SHOW_VIEW{"ShowView"};
inline constexpr NotificationName<std::string_view> SHOW_POPOVER{"ShowPopover"};
inline constexpr NotificationName<VTView*> HIDE_POPOVER{"HidePopover"};
inline constexpr NotificationName<> HIDE_ALL_POPOVERS{"HideAllPopovers"};
inline constexpr NotificationName<VTPopoverMessage> SHOW_MESSAGE{"ShowMessage"};

/// The analytics property identifier, and an event's action.
inline constexpr NotificationName<std::string> START_TRACKING{"StartTracking"};
inline constexpr NotificationName<std::string> TRACK_EVENT{"TrackEvent"};

inline constexpr NotificationName<> SHOW_SPLASH{"ShowGameSplash"};
inline constexpr NotificationName<> START_GAME{"StartGame"};
inline constexpr NotificationName<> PAUSE_GAME{"PauseGame"};
inline constexpr NotificationName<> RESUME_GAME{"ResumeGame"};
/// Whole seconds, penalties included.
inline constexpr NotificationName<int> LEVEL_COMPLETE{"LevelComplete"};
inline constexpr NotificationName<> MAZE_READY{"MazeReady"};
inline constexpr NotificationName<> LEVEL_READY{"LevelReady"};
/// From 0 to 1.
inline constexpr NotificationName<double> LEVEL_INIT_PROGRESS{"LevelInitProgress"};

} // namespace vt::Notifications
