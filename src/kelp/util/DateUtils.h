#pragma once

#include "platform/base/Clock.h"

#include <array>
#include <string>
#include <string_view>

namespace vt::DateUtils {

inline constexpr std::array<std::string_view, 12> MONTHS{"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};

/// H:MM:SS; 83 gives "0:01:23".
std::string secondsToTime(unsigned seconds);

/// The pattern with its runs of D, M and Y replaced: D or DD, YY or YYYY, M, MM, MMM ("Sep") or MMMM ("September").
std::string formatDateSimple(const DateTime& date, std::string_view pattern = "MMMM D, YYYY");

} // namespace vt::DateUtils
