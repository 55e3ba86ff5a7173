/*
 * Starts a program with both its output streams on one pipe, collects the text until the pipe
 * closes, and then waits for the exit status. The order of closing, reading and waiting matters,
 * since a wrong one can block for ever.
 */
#include "bake/common/Program.h"

#include "bake/common/BakeError.h"
#include "platform/base/Strings.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace vt::bake {

namespace {

/// Gives 0 or an error number.
int spawnPrintingTo(int descriptor, std::vector<std::string>& command, pid_t& process)
{
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // The pointers lead into the strings of the command, which must stay unchanged until the
    // program is started. A null pointer ends the list.
    for (std::string& argument : command)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A program that reads its input meets the end at once instead of waiting for a terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The duplicates do not inherit close-on-exec, so the program keeps these two while the pipe's
    // own descriptors close.
    posix_spawn_file_actions_adddup2(&actions, descriptor, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, descriptor, STDERR_FILENO);
    const int error = posix_spawnp(&process, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

std::string readToEnd(int descriptor)
{
    std::string text;
    std::array<char, 4096> buffer{};
    for (ssize_t count = 0; (count = read(descriptor, buffer.data(), buffer.size())) > 0;)
        text.append(buffer.data(), static_cast<std::size_t>(count));
    return text;
}

} // namespace

std::string runProgram(std::vector<std::string> command)
{
    // Closed on exec, or a program started by another thread would hold the pipe open.
    std::array<int, 2> pipeEnds{};
    if (pipe2(pipeEnds.data(), O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");

    pid_t process = 0;
    const int error = spawnPrintingTo(pipeEnds[1], command, process);
    // While this process held the writing end, reading would never come to an end.
    close(pipeEnds[1]);
    // Reading comes before waiting: a program that had filled the pipe would block, and so never
    // exit.
    std::string printed = readToEnd(pipeEnds[0]);
    close(pipeEnds[0]);
    // The error is examined only after both ends are closed, so a failed start leaks no
    // descriptor. With no process to write, the reading above ends at once.
    if (error != 0)
        throw BakeError(command.front(), "cannot be started: " + std::generic_category().message(error));

    int status = 0;
    // A program ended by a signal has no exit code and counts as failed too.
    if (waitpid(process, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw BakeError(join(command, " "), "failed: " + std::string(trim(printed)));
    return printed;
}

} // namespace vt::bake
