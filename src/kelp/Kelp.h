#pragma once

#include <string_view>

/// The versions that the log's banner and the debug console's answer name.
namespace vt::Kelp {

inline constexpr std::string_view KELP_VERSION = "0.8.3";
inline constexpr std::string_view MVC_VERSION = "2.0.4";
inline constexpr std::string_view NINE_SLICE_VERSION = "1.1";

} // namespace vt::Kelp
