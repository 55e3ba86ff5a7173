/*
 * Runs programs as child processes and gives tests an X display without a monitor. The screen owns
 * both an Xvfb process and a connection to it, and its constructor tries display numbers until a
 * server answers. Pixels are read and close requests sent over that connection, while mouse and
 * keys go through the xdotool command. A child that was not seen to end is killed with its object,
 * so a failing test does not leave it running.
 */
#include "hosts/VirtualScreen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <signal.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace vt::test {

namespace {

using namespace std::chrono_literals;

/// Each channel may be this far off, for the blending at edges.
constexpr int CHANNEL_TOLERANCE = 6;

/// Displays that another X server is unlikely to hold.
constexpr int FIRST_DISPLAY = 90;
constexpr int LAST_DISPLAY = 190;

// The shifts 16, 8 and 0 pick red, green and blue: 0x7DB343 shifted by 8 gives 0xB3, or 179.
int channel(unsigned long colour, int shift)
{
    return static_cast<int>((colour >> shift) & 0xFFU);
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& variables,
                           const std::string& outputPath)
{
    // Those given replace this process's own.
    const auto isGiven = [&](std::string_view variable) {
        // Only the part before the = is compared, so a given "DISPLAY=:90" displaces an inherited
        // "DISPLAY=:0".
        const std::string_view name = variable.substr(0, variable.find('='));
        return std::any_of(variables.begin(), variables.end(),
                           [&](std::string_view given) { return given.substr(0, given.find('=')) == name; });
    };
    std::vector<std::string> environment = variables;
    for (char** variable = environ; *variable; ++variable) {
        if (!isGiven(*variable))
            environment.emplace_back(*variable);
    }

    // Builds the null-terminated array that execve expects. The pointers lead into the strings
    // passed in, which must stay alive and unchanged until then.
    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> result;
        for (auto& text : texts)
            result.push_back(text.data());
        result.push_back(nullptr);
        return result;
    };
    std::vector<std::string> arguments = command;
    const auto argv = pointers(arguments);
    const auto envp = pointers(environment);

    // The arrays are ready before the fork, because the child of a process with several threads
    // may make only async-signal-safe calls until it runs the new program.
    _id = fork();
    if (_id < 0)
        throw std::runtime_error("cannot start " + command.front());
    if (_id == 0) {
        const int output = open(outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        // In a group of its own, the child does not get the terminal's Ctrl+C along with the test.
        setpgid(0, 0);
        execve(argv.front(), argv.data(), envp.data());
        // Reached only if execve failed. _exit skips the exit handlers and buffered output copied
        // from the parent.
        _exit(127);
    }
}

ChildProcess::~ChildProcess()
{
    // Once the child has been waited for, its number may belong to another process and must not be
    // signalled.
    if (_hasEnded)
        return;
    kill(_id, SIGKILL);
    waitpid(_id, nullptr, 0);
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds patience)
{
    const auto end = std::chrono::steady_clock::now() + patience;
    // Looks at least once, even with no patience at all.
    do {
        int status = 0;
        if (waitpid(_id, &status, WNOHANG) == _id) {
            _hasEnded = true;
            // Empty also for a child ended by a signal, as it is when patience runs out; only
            // _hasEnded tells the two apart.
            return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
        }
        std::this_thread::sleep_for(20ms);
    } while (std::chrono::steady_clock::now() < end);
    return std::nullopt;
}

VirtualScreen::VirtualScreen(int width, int height)
{
    const std::string screen = std::to_string(width) + 'x' + std::to_string(height) + "x24";
    for (int number = FIRST_DISPLAY; number <= LAST_DISPLAY && !_display; ++number) {
        // An X server keeps this lock file while it holds the number.
        if (std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock"))
            continue;
        _name = ':' + std::to_string(number);
        _server.emplace(std::vector<std::string>{"/usr/bin/Xvfb", _name, "-screen", "0", screen, "-nolisten", "tcp"},
                        std::vector<std::string>{}, "/dev/null");
        for (int tries = 0; tries < 100 && !_display; ++tries) {
            // Serves as the pause between attempts too, and stops them early if the server has
            // exited, for instance because another took the number. A hundred tries give it about
            // 5 s.
            if (_server->waitForExit(50ms))
                break;
            _display = XOpenDisplay(_name.c_str());
        }
        if (!_display)
            _server.reset();
    }
    if (!_display)
        throw std::runtime_error("no X server would start");
}

VirtualScreen::~VirtualScreen()
{
    // The server is a member, so it is killed only after this body. The connection must close
    // first, since Xlib by default ends the program when it loses its server.
    if (_display)
        XCloseDisplay(_display);
}

VirtualScreen::Patch VirtualScreen::look(unsigned colour, int x, int y, int width, int height) const
{
    Patch patch;
    // The rectangle must lie within the screen, or X reports an error, which by default ends the
    // program.
    XImage* image = XGetImage(_display, DefaultRootWindow(_display), x, y, width, height, AllPlanes, ZPixmap);
    if (!image)
        return patch;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const unsigned long pixel = XGetPixel(image, column, row);
            bool isNear = true;
            // All three channels must be near: a green of 179 accepts 173 to 185.
            for (const int shift : {16, 8, 0})
                isNear = isNear && std::abs(channel(pixel, shift) - channel(colour, shift)) <= CHANNEL_TOLERANCE;
            if (isNear) {
                ++patch.count;
                // Sums screen coordinates, not those of the rectangle; dividing by the count below
                // gives the mean. Matches at x 10 and 20 have their centre at 15.
                patch.centreX += x + column;
                patch.centreY += y + row;
            }
        }
    }
    XDestroyImage(image);
    if (patch.count > 0) {
        patch.centreX /= patch.count;
        patch.centreY /= patch.count;
    }
    return patch;
}

bool VirtualScreen::xdotool(const std::string& arguments) const
{
    return std::system(("DISPLAY=" + _name + " xdotool " + arguments + " >/dev/null 2>&1").c_str()) == 0;
}

// Asks as a window manager does when its close button is clicked, so the program can shut down by
// itself and return an exit code. With no window manager running, a program's top-level windows
// are direct children of the root.
void VirtualScreen::requestClose() const
{
    const Atom protocols = XInternAtom(_display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(_display, "WM_DELETE_WINDOW", False);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(_display, DefaultRootWindow(_display), &root, &parent, &children, &count);
    for (unsigned index = 0; index < count; ++index) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = children[index];
        event.xclient.message_type = protocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(deleteWindow);
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(_display, children[index], False, NoEventMask, &event);
    }
    XFree(children);
    // Sent events wait in Xlib's buffer, and no later call here would push them out.
    XFlush(_display);
}

} // namespace vt::test
