/*
 * Turns each statement into one line and sends it along a single path: the other logging calls end
 * in debug(), which files the line under its level and, if the current level lets it through,
 * prints it, keeps it among the shown lines and passes it to the delegate. All calls share one
 * LogState, so the target, level and delegate set by one caller hold for the others too.
 */
#include "kelp/Log.h"

#include "kelp/DebugConsoleLink.h"
#include "kelp/ILogDelegate.h"
#include "kelp/util/ObjectDump.h"
#include "platform/Runtime.h"
#include "platform/base/Strings.h"
#include "platform/display/Sprite.h"

#include <algorithm>
#include <array>
#include <optional>

namespace vt {

namespace {

// Indexed by the LEVEL_ constants, so the order must match theirs. The size also fixes how many
// line lists LogState has.
constexpr std::array<std::string_view, 4> LEVEL_LABELS{"[ERROR]", "[WARNING]", "[INFO]", "[DEBUG]"};
constexpr std::size_t LINES_PER_LEVEL = 50;
constexpr std::size_t SHOWN_LINES = 100;

struct LogState {
    unsigned level = Log::LEVEL_DEBUG;
    std::array<std::vector<std::string>, LEVEL_LABELS.size()> linesByLevel;
    // Shared by all levels, so a run of debug lines can push an error out here while linesByLevel
    // still holds it.
    std::vector<std::string> shownLines;
    std::shared_ptr<ILogDelegate> delegate;
    LogTarget globalTarget;
    std::string connectionName;
    std::optional<DebugConsoleLink> console;
};

LogState& logState()
{
    return Runtime::shared<LogState>();
}

// Drops the oldest line once the list is full. Testing for equality is enough because each list
// grows only here, by one line at a time and with the same limit.
void keepNewest(std::vector<std::string>& lines, const std::string& line, std::size_t limit)
{
    if (lines.size() == limit)
        lines.erase(lines.begin());
    lines.push_back(line);
}

std::string timeOfDay()
{
    const DateTime now = Runtime::current().host().clock().localTime();
    return std::to_string(now.hour) + ':' + std::to_string(now.minute) + ':' + std::to_string(now.second) + '.'
           + std::to_string(now.millisecond);
}

std::string logBanner()
{
    return "Successfully connected to _kelpDebugConsole!\n\t" + DebugConsoleLink::versionLines();
}

} // namespace

// A null object gives an empty name, which debug() replaces with the global target.
LogTarget::LogTarget(const Object* object)
    : _className(object ? object->className() : "")
{
}

LogTarget::LogTarget(const char* className)
    : _className(className)
{
}

void Log::init(const LogTarget& target, std::string_view connectionName)
{
    LogState& state = logState();
    if (state.console)
        return;

    state.globalTarget = target;
    state.connectionName = connectionName;
    // A failed link still fills the optional, so later calls return above and do not try again.
    if (!state.console.emplace(state.connectionName).isConnected())
        error("Could not connect to _kelpDebugConsole, conection already exists!", "Log");
    info(logBanner(), "Log");
}

const std::string& Log::connectionName()
{
    return logState().connectionName;
}

void Log::debug(std::string_view statement, const LogTarget& target, unsigned level)
{
    LogState& state = logState();
    // Keeps the index within the labels and lists: level 7 is handled as 3.
    level = std::min(level, LEVEL_DEBUG);
    const LogTarget& author = target.className().empty() ? state.globalTarget : target;
    const std::string line = std::string(LEVEL_LABELS[level]) + " [" + author.className() + "] (" + timeOfDay() + ") "
                             + std::string(statement);

    // Filed before the level check, so a level's getter also returns lines that were not shown.
    keepNewest(state.linesByLevel[level], line, LINES_PER_LEVEL);
    if (level > state.level)
        return;
    Runtime::current().host().print(line);
    keepNewest(state.shownLines, line, SHOWN_LINES);
    if (state.delegate)
        state.delegate->message(line, level);
}

void Log::info(std::string_view statement, const LogTarget& target)
{
    debug(statement, target, LEVEL_INFO);
}

void Log::warning(std::string_view statement, const LogTarget& target)
{
    debug(statement, target, LEVEL_WARNING);
}

void Log::error(std::string_view statement, const LogTarget& target)
{
    debug(statement, target, LEVEL_ERROR);
}

void Log::debugObject(const Json& object, const LogTarget& target)
{
    debug(dumpObject(object), target);
}

void Log::infoObject(const Json& object, const LogTarget& target)
{
    info(dumpObject(object), target);
}

void Log::warningObject(const Json& object, const LogTarget& target)
{
    warning(dumpObject(object), target);
}

void Log::errorObject(const Json& object, const LogTarget& target)
{
    error(dumpObject(object), target);
}

void Log::debugDisplayObjectPath(const Node& node, const LogTarget& target)
{
    std::vector<std::string> path;
    // Walks up from the node and puts each step in front, so the root comes first: "[object
    // Sprite] -> [object Button](ok)".
    for (const Node* step = &node; step; step = step->parent())
        path.insert(path.begin(),
                    "[object " + step->className() + ']' + (step->name().empty() ? "" : '(' + step->name() + ')'));
    debug(join(path, " -> "), target);
}

std::string Log::getErrors()
{
    return join(logState().linesByLevel[LEVEL_ERROR], "\n");
}

std::string Log::getWarnings()
{
    return join(logState().linesByLevel[LEVEL_WARNING], "\n");
}

std::string Log::getInfo()
{
    return join(logState().linesByLevel[LEVEL_INFO], "\n");
}

std::string Log::getDebug()
{
    return join(logState().linesByLevel[LEVEL_DEBUG], "\n");
}

std::string Log::getAllLevelDebugs()
{
    return join(logState().shownLines, "\n");
}

unsigned Log::currentLevel()
{
    return logState().level;
}

void Log::setLevel(unsigned level)
{
    // Affects later lines only. 0 shows errors alone, 3 or more shows everything.
    logState().level = level;
}

void Log::setDelegate(std::shared_ptr<ILogDelegate> delegate)
{
    LogState& state = logState();
    state.delegate = std::move(delegate);
    // Goes straight to the delegate, so the banner is neither filtered by level nor stored again.
    // A null delegate just ends the forwarding.
    if (state.delegate)
        state.delegate->message(logBanner(), LEVEL_INFO);
}

} // namespace vt
