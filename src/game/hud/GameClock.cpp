/*
 * Builds the clock panel and keeps its label in step with a count of seconds. The count last shown
 * is kept in _seconds, so a repeated value costs no new text. The label may be a native field
 * outside the panel, so it is placed and hidden along with the panel by hand.
 */
#include "game/hud/GameClock.h"

#include "platform/base/Numbers.h"

#include <utility>

namespace vt {

namespace {

constexpr double CLOCK_TOP = 10;
constexpr Color CLOCK_COLOR = 0x009AC9;
constexpr int CLOCK_TEXT_SIZE = 30;
constexpr Rect CLOCK_SCENE_TEXT{43, -2, 100, 60};
constexpr Rect CLOCK_NATIVE_TEXT{43, 8, 100, 60};
constexpr int SECONDS_A_MINUTE = 60;

} // namespace

GameClock::GameClock()
    : HudPanel("GameClockMediator", "ClockBg")
{
}

void GameClock::buildInterface()
{
    // Comes before the label, whose native box is worked out from position().
    setPosition(halve(stageWidth() - width()), CLOCK_TOP);
    _label = addText({.responseName = GameNotifications::REFERENCE_CLOCK_FIELD,
                      .size = CLOCK_TEXT_SIZE * density(),
                      .color = CLOCK_COLOR,
                      .box = CLOCK_NATIVE_TEXT.scaled(density()).translated(position()),
                      .text = "0:00",
                      .multiline = false},
                     CLOCK_SCENE_TEXT);
    // Matches the "0:00" above, as setSeconds() compares against it to decide whether to write.
    _seconds = 0;
}

void GameClock::setSeconds(int seconds)
{
    // The frame loop publishes the time every frame, and it changes once a second.
    if (std::exchange(_seconds, seconds) == seconds)
        return;
    const std::string rest = std::to_string(seconds % SECONDS_A_MINUTE);
    // Pads the seconds to two digits: 65 gives 1 and "5", hence "1:05".
    _label->setText(std::to_string(seconds / SECONDS_A_MINUTE) + (rest.size() < 2 ? ":0" : ":") + rest);
}

void GameClock::setVisible(bool visible)
{
    HudPanel::setVisible(visible);
    _label->setVisible(visible);
}

} // namespace vt
