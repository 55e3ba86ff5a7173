/*
 * Builds a venue with its stages and help page from JSON, and decides whether it is open by the
 * device's local clock. A date text that is not made of three numbers yields no date, which counts
 * as released, while three numbers with a month or day out of range throw.
 */
#include "core/model/VTLevel.h"

#include "platform/Runtime.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "platform/data/Json.h"

namespace vt {

namespace {

constexpr int MONTHS_IN_A_YEAR = 12;
constexpr int MOST_DAYS_IN_A_MONTH = 31;

/// Reads "2013-10-8".
std::optional<DateTime> parseReleaseDate(std::string_view text)
{
    std::vector<int> numbers;
    for (const std::string& piece : split(text, '-')) {
        const auto number = parseNumber(piece);
        if (!number)
            return std::nullopt;
        numbers.push_back(truncate(*number));
    }
    if (numbers.size() != 3)
        return std::nullopt;

    const DateTime date{numbers[0], numbers[1], numbers[2]};
    // "2013-13-8" throws here. The day is held against 31 whatever the month.
    if (date.month < 1 || date.month > MONTHS_IN_A_YEAR || date.day < 1 || date.day > MOST_DAYS_IN_A_MONTH)
        throw DataError('"' + std::string(text) + "\" is not a day of the calendar");
    return date;
}

} // namespace

VTLevel VTLevel::fromJson(const Json& level)
{
    std::vector<VTStage> stages;
    for (const Json& stage : level.requireArray("Stages"))
        stages.push_back(VTStage::fromJson(stage));

    return {
        .index = truncate(level.requireNumber("Index")),
        .name = level.requireText("Name"),
        .description = level["Description"].text(),
        .available = parseReleaseDate(level["Available"].text()),
        .stages = std::move(stages),
        .style = level.requireText("Style"),
        .help = VTHelpPage::fromJson(level.requireObject("Help")),
    };
}

bool VTLevel::isReleased() const
{
    // The date stands for the start of its day, so "2013-10-8" opens the venue at midnight, not a
    // day later.
    return !available || *available <= Runtime::current().host().clock().localTime();
}

} // namespace vt
