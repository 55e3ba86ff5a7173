#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

using _XDisplay = struct _XDisplay;

namespace vt::test {

/// A program run in a process of its own, its output going to a file. It is killed if it still runs at the end.
class ChildProcess {
public:
    /// The environment is this one's, with the variables given added, each as "NAME=value".
    ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& variables,
                 const std::string& outputPath);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Its exit code, once it has ended within the time; nothing for a signal or for still running.
    std::optional<int> waitForExit(std::chrono::milliseconds patience);

private:
    int _id = -1;
    bool _hasEnded = false;
};

/// An X server without a screen of its own, for a real window. It reads the window's pixels, and asks it to close as a
/// window manager's close button does.
class VirtualScreen {
public:
    VirtualScreen(int width, int height);
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;
    ~VirtualScreen();

    /// ":N", for DISPLAY.
    const std::string& name() const { return _name; }

    struct Patch {
        int count = 0;
        double centreX = 0;
        double centreY = 0;
    };

    /// The pixels of the colour (0xRRGGBB, give or take a little in each channel) in the rectangle, and their centre.
    Patch look(unsigned colour, int x, int y, int width, int height) const;

    /// Runs xdotool with the arguments on this screen; false if it failed.
    bool xdotool(const std::string& arguments) const;

    /// Sends WM_DELETE_WINDOW to each top-level window that takes it.
    void requestClose() const;

private:
    std::string _name;
    std::optional<ChildProcess> _server;
    _XDisplay* _display = nullptr;
};

} // namespace vt::test
