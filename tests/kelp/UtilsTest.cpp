/*
 * Checks number padding and the formatting of clock times and dates against small tables of
 * expected text.
 */
#include "kelp/util/DateUtils.h"
#include "kelp/util/NumberUtils.h"

#include <gtest/gtest.h>

namespace vt::test {

TEST(NumberUtils, PadsWholeNumbersInFrontAndFractionsBehind)
{
    // Extra decimals are cut, not rounded: 2.456 gives "2.45".
    for (const auto& [number, text] : {std::pair{7.0, "07"}, {123, "123"}, {2.5, "2.50"}, {2.456, "2.45"}})
        EXPECT_EQ(NumberUtils::padNumber(number, 2), text);
}

TEST(DateUtils, WritesClockTimes)
{
    // 754 seconds are 12 minutes and 34 seconds; hours are not padded.
    for (const auto& [seconds, text] : {std::pair{0U, "0:00:00"}, {754, "0:12:34"}, {36'000, "10:00:00"}})
        EXPECT_EQ(DateUtils::secondsToTime(seconds), text);
}

TEST(DateUtils, FillsInPatterns)
{
    EXPECT_EQ(DateUtils::formatDateSimple({2013, 12, 5}), "December 5, 2013");
    EXPECT_EQ(DateUtils::formatDateSimple({2013, 12, 5}, "DD/MM/YY"), "05/12/13");
    // "MMM" keeps June whole but shortens September to three letters.
    EXPECT_EQ(DateUtils::formatDateSimple({2013, 6, 5}, "MMM D"), "June 5");
    EXPECT_EQ(DateUtils::formatDateSimple({2013, 9, 5}, "MMM D"), "Sep 5");
}

} // namespace vt::test
