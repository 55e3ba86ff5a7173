#pragma once

#include "support/HeadlessHost.h"

namespace vt {
class TextField;
}

namespace vt::test {

/// Works the menus as a person does: reads what is on the stage, and acts only with the mouse or, on a phone, a finger.
/// Whatever it waits for in vain throws std::runtime_error, which says what was there instead.
class Player {
public:
    struct Button {
        /// Its title; without one its id, and without that its class.
        std::string name;
        Point centre;

        friend bool operator==(const Button&, const Button&) = default;
    };

    /// `tick` runs one frame.
    Player(HeadlessHost& host, std::function<void()> tick);

    /// The buttons that a press would reach now, from the left.
    static std::vector<Button> buttons();
    static bool canPress(std::string_view name);

    /// The texts that are showing, also those dimmed by a popover; and whether one of them contains the words.
    static std::vector<std::string> texts();
    static bool sees(std::string_view words);
    /// The showing label whose text contains the words, or none.
    static const TextField* label(std::string_view words);

    /// The classes of what the shell shows, bottom first. Those that are leaving count, and so do the clouds.
    static std::vector<std::string> screens();
    static std::vector<std::string> popovers();

    /// Waits until the button can be pressed and stands still, and gives its centre. Of several with the name, `place`
    /// counts from 0 on the left, or from -1 on the right.
    Point find(std::string_view name, int place = 0);
    void press(std::string_view name, int place = 0) { pressAt(find(name, place)); }
    void pressAt(Point position);

    void waitFor(std::string_view words);
    /// Until it is the only screen and has no popover.
    void waitForScreen(std::string_view className);
    /// Until the splash has gone from a stage.
    void waitForPlay() { find(PAUSE); }

    static constexpr std::string_view PAUSE = "PauseButton";
    static constexpr std::string_view ARROW = "ArrowButton";

private:
    void waitUntil(const std::function<bool()>& condition, std::string_view what);

    HeadlessHost& _host;
    std::function<void()> _tick;
};

} // namespace vt::test
