#pragma once

#include <string_view>

/// The popovers that SHOW_POPOVER can ask for.
namespace vt::Popovers {

inline constexpr std::string_view AUDIO = "AudioPopup";
inline constexpr std::string_view PAUSE = "PausePopup";
inline constexpr std::string_view LEADER_BOARD = "LeaderBoarePopup";
inline constexpr std::string_view HELP = "HelpPopup";
inline constexpr std::string_view STAGE_COMPLETE = "StageCompletePopup";
inline constexpr std::string_view END_GAME = "EndGamePopup";
/// Opens nothing: a message box comes by SHOW_MESSAGE.
inline constexpr std::string_view MESSAGE = "MessagePopup";

} // namespace vt::Popovers
