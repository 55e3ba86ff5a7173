/*
 * Runs tables of values through the number and rectangle helpers, with the weight on the edges:
 * NaN, infinities, negative halves and rectangles without area. Conversions to int must give a
 * defined result for every double, and text must read back as the same number.
 */
#include "platform/base/Numbers.h"
#include "platform/base/Geometry.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace vt::test {

TEST(Numbers, EveryRealHasAWholeNumber)
{
    constexpr double INFINITE = std::numeric_limits<double>::infinity();
    constexpr int MOST = std::numeric_limits<int>::max();
    constexpr int LEAST = std::numeric_limits<int>::min();
    struct Case {
        double value;
        int truncated, rounded, halved;
    };
    for (const Case& c : {Case{10.7, 10, 11, 5},
                          {-3.5, -3, -3, -2},
                          {-5, -5, -5, -3},
                          {INFINITE - INFINITE, 0, 0, 0},
                          {INFINITE, MOST, MOST, MOST / 2},
                          {-1e300, LEAST, LEAST, LEAST / 2}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(truncate(c.value), c.truncated);
        EXPECT_EQ(roundToInt(c.value), c.rounded);
        EXPECT_EQ(halve(c.value), c.halved);
    }
}

TEST(Numbers, TextIsTheShortestThatReadsBack)
{
    // Negative zero loses its sign in text, yet the check below holds because 0 equals -0. The sum
    // 0.1 + 0.2 needs all 17 digits to read back.
    for (const auto& [value, text] :
         {std::pair{10.0, "10"}, {2.5, "2.5"}, {-0.0, "0"}, {0.1 + 0.2, "0.30000000000000004"}}) {
        EXPECT_EQ(numberText(value), text);
        EXPECT_EQ(parseNumber(text), value);
    }
    // The whole text must be one finite decimal number, so a unit at the end or a second number
    // spoils it.
    for (const char* junk : {"", "12px", "nan", "0x10", "1e999", "1 2"})
        EXPECT_EQ(parseNumber(junk), std::nullopt) << junk;
}

TEST(Geometry, RectanglesOverlapExactlyWhereTheyShareArea)
{
    constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
    const Rect box{0, 0, 10, 10};
    struct Case {
        Rect other;
        bool overlaps;
    };
    for (const Case& c : {Case{{5, 5, 10, 10}, true},
                          {{2, 2, 1, 1}, true},
                          {{-5, -5, 30, 30}, true},
                          {{10, 0, 5, 10}, false}, // touching on the right
                          {{0, -3, 10, 3}, false}, // touching at the top
                          {{5, 5, 0, 3}, false},   // no width, inside
                          {{5, 5, 3, -1}, false},  // a negative height
                          {{NOT_A_NUMBER, 0, 5, 5}, false},
                          {{20, 20, 1, 1}, false}}) {
        SCOPED_TRACE(testing::Message() << c.other.x << "," << c.other.y << " " << c.other.width << "x"
                                        << c.other.height);
        EXPECT_EQ(box.overlaps(c.other), c.overlaps);
        // Asked both ways round, since the answer must not depend on which rectangle comes first.
        EXPECT_EQ(c.other.overlaps(box), c.overlaps);
        // Where x is a number, overlaps() must agree with whether the intersection has any area.
        if (!std::isnan(c.other.x)) {
            EXPECT_EQ(box.overlaps(c.other), !box.intersected(c.other).isEmpty());
        }
    }
}

} // namespace vt::test
