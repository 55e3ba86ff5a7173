/*
 * Reads, fits and chooses screen sizes. The sizes are whole pixels, but the arithmetic between
 * them is done in doubles and rounded at the end.
 */
#include "hosts/common/Screens.h"

#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"

#include <algorithm>
#include <cmath>

namespace vt {

namespace {

constexpr double SHORTEST_SIDE = 240;
constexpr double LONGEST_SIDE = 4096;

constexpr double SQUAREST_SHAPE = 4.0 / 3;
constexpr double WIDEST_SHAPE = 16.0 / 9;
constexpr double PHONE_SHAPES_FROM = 1.6;
constexpr double DENSE_SCREENS_FROM = 1600;
constexpr int TABLET_WIDTH = 1024;

std::optional<int> parseSide(std::string_view text)
{
    // Text that is no number counts as 0 and so fails the range check, as 640.5 fails the check
    // for whole numbers.
    const double side = parseNumber(text).value_or(0);
    if (side < SHORTEST_SIDE || side > LONGEST_SIDE || side != std::floor(side))
        return std::nullopt;
    return truncate(side);
}

} // namespace

std::optional<ScreenSize> parseScreenSize(std::string_view text)
{
    const auto sides = split(text, 'x');
    // Without an "x" both calls read the same part, and with two they skip the middle one; the
    // count below refuses both.
    const auto width = parseSide(sides.front());
    const auto height = parseSide(sides.back());
    if (sides.size() != 2 || !width || !height)
        return std::nullopt;
    return ScreenSize{*width, *height};
}

Rect fitStage(ScreenSize stage, ScreenSize window)
{
    // The smaller scale makes both sides fit. A 1024x768 stage in a 1920x1080 window gets 1.40625,
    // so 1440x1080 with 240 pixels free on the left. The stage's sides must not be 0.
    const double scale = std::min(1.0 * window.width / stage.width, 1.0 * window.height / stage.height);
    const double width = std::max(1.0, std::round(stage.width * scale));
    const double height = std::max(1.0, std::round(stage.height * scale));
    return {std::floor((window.width - width) / 2), std::floor((window.height - height) / 2), width, height};
}

ScreenSize phoneScreenFor(ScreenSize device)
{
    // Sorting the sides makes the result independent of how the device is held, and the floor of 1
    // keeps the division valid.
    const double longSide = std::max({device.width, device.height, 1});
    const double shortSide = std::max(std::min(device.width, device.height), 1);
    const double shape = std::clamp(longSide / shortSide, SQUAREST_SHAPE, WIDEST_SHAPE);

    // A 2340x1080 device has its shape cut to 16:9. The usable length is 1920, which is dense, so
    // the stage is 2048x1152. At 1136 wide the same shape gives a height of 639, which the
    // rounding below lifts to 640.
    int width = shape >= PHONE_SHAPES_FROM ? USUAL_PHONE_SCREEN.width : TABLET_WIDTH;
    if (std::min(longSide, shortSide * shape) >= DENSE_SCREENS_FROM)
        width = 2 * TABLET_WIDTH;

    // Layouts halve the height to centre things, so it is even.
    return {width, 2 * roundToInt(width / shape / 2 + 0.25)};
}

} // namespace vt
