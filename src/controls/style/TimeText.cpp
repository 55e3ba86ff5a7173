/*
 * Trims the leading zeros from a formatted time, counting negative seconds as 0.
 */
#include "controls/style/TimeText.h"

#include "kelp/util/DateUtils.h"

#include <algorithm>

namespace vt {

std::string timeText(int seconds)
{
    std::string text = DateUtils::secondsToTime(static_cast<unsigned>(std::max(seconds, 0)));
    // "0:01:05" loses "0:" and then "0", which leaves "1:05". The first miss ends the loop, so
    // "1:00:05" stays whole.
    for (const std::string_view leadingZero : {"0:", "0"}) {
        if (!text.starts_with(leadingZero))
            break;
        text.erase(0, leadingZero.size());
    }
    return text;
}

} // namespace vt
