/*
 * Turns durations and dates into text. formatDateSimple finds each token in the pattern, which
 * stays unchanged, and replaces it in a working copy, so the tokens remain valid while the copy
 * changes.
 */
#include "kelp/util/DateUtils.h"

#include "kelp/util/NumberUtils.h"
#include "platform/base/Strings.h"

#include <algorithm>

namespace vt::DateUtils {

namespace {

/// The stretch of the pattern from the letter's first occurrence to its last.
std::string_view patternToken(std::string_view pattern, char letter)
{
    // An absent letter gives an empty view, which the caller takes as nothing to replace.
    const std::size_t first = pattern.find(letter);
    return first == std::string_view::npos ? "" : pattern.substr(first, pattern.rfind(letter) - first + 1);
}

std::string monthText(int month, std::size_t tokenLength)
{
    // September gives "9" for one letter and "09" for two.
    if (tokenLength <= 2)
        return NumberUtils::padNumber(month, static_cast<unsigned>(tokenLength));
    // The clamp keeps the index inside the table: month 0 reads as January and 13 as December.
    const std::string_view name = MONTHS[std::clamp(month, 1, 12) - 1];
    // With three letters, names of up to four stay whole: June remains "June".
    return std::string(tokenLength == 3 && name.size() > 4 ? name.substr(0, 3) : name);
}

} // namespace

std::string secondsToTime(unsigned seconds)
{
    // 3723 seconds are 62 minutes, which gives "1:02:03". The hours are neither padded nor wrapped
    // into days.
    const unsigned minutes = seconds / 60;
    return std::to_string(minutes / 60) + ':' + NumberUtils::padNumber(minutes % 60, 2) + ':'
           + NumberUtils::padNumber(seconds % 60, 2);
}

std::string formatDateSimple(const DateTime& date, std::string_view pattern)
{
    std::string text(pattern);
    if (const std::string_view day = patternToken(pattern, 'D'); !day.empty())
        text = replaceFirst(text, day, NumberUtils::padNumber(date.day, day.size() == 1 ? 1 : 2));
    if (const std::string_view year = patternToken(pattern, 'Y'); !year.empty())
        text = replaceFirst(text, year,
                            year.size() <= 2 ? NumberUtils::padNumber(date.year % 100, 2) : std::to_string(date.year));
    // The month comes last, since its name may hold the other letters.
    if (const std::string_view month = patternToken(pattern, 'M'); !month.empty())
        text = replaceFirst(text, month, monthText(date.month, month.size()));
    return text;
}

} // namespace vt::DateUtils
