#pragma once

#include <string_view>

/// The screens that SHOW_VIEW can ask for.
namespace vt::Views {

inline constexpr std::string_view WELCOME = "Welcome";
inline constexpr std::string_view INTRO = "Intro";
inline constexpr std::string_view SELECT_LEVEL = "SelectLevel";
inline constexpr std::string_view GAME_INFO = "GameInfo";
inline constexpr std::string_view GAME = "Game";

} // namespace vt::Views
