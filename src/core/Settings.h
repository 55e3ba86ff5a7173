#pragma once

#include <string>
#include <string_view>

/// What the operator of this copy of the game has put in the settings file.
namespace vt::Settings {

/// Shared with the game server. Never to be logged, shown or sent.
inline constexpr std::string_view SIGNING_VALUE = "SigningValue";
inline constexpr std::string_view SERVER_BASE = "ServerBase";
inline constexpr std::string_view SOCIAL_APP_ID = "SocialAppId";
inline constexpr std::string_view ANALYTICS_ID_WEB = "AnalyticsIdWeb";
inline constexpr std::string_view ANALYTICS_ID_MOBILE = "AnalyticsIdMobile";
inline constexpr std::string_view ANALYTICS_COLLECT_URL = "AnalyticsCollectUrl";
inline constexpr std::string_view SITE_URL = "SiteUrl";
inline constexpr std::string_view PICTURE_URL = "PictureUrl";

/// Empty when it is not set.
std::string get(std::string_view key);

} // namespace vt::Settings
