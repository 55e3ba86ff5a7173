#pragma once

#include "platform/base/Object.h"

#include <string>
#include <string_view>

namespace vt {

class ILogDelegate;
class Json;
class Node;

/// Who logs a line: an object (`this`), a class name for code that is no Object, or nobody in particular.
class LogTarget {
public:
    LogTarget() = default;
    LogTarget(const Object* object);
    LogTarget(const char* className);

    const std::string& className() const { return _className; }

private:
    std::string _className;
};

/// The one logger: `Log::info("Asset loaded", this)` gives "[INFO] [LoadAsset] (9:5:7.42) Asset loaded". It keeps the
/// recent lines of each level, and prints those at or below the current one.
class Log {
public:
    static constexpr unsigned LEVEL_ERROR = 0;
    static constexpr unsigned LEVEL_WARNING = 1;
    static constexpr unsigned LEVEL_INFO = 2;
    static constexpr unsigned LEVEL_DEBUG = 3;

    /// Opens the link to the debug console and logs the banner. The target signs the lines that name none. Only the
    /// first call counts.
    static void init(const LogTarget& target, std::string_view connectionName = "_briskDebug");
    static const std::string& connectionName();

    static void debug(std::string_view statement, const LogTarget& target = {}, unsigned level = LEVEL_DEBUG);
    static void info(std::string_view statement, const LogTarget& target = {});
    static void warning(std::string_view statement, const LogTarget& target = {});
    static void error(std::string_view statement, const LogTarget& target = {});

    /// Logs the object's keys and values as an indented tree.
    static void debugObject(const Json& object, const LogTarget& target = {});
    static void infoObject(const Json& object, const LogTarget& target = {});
    static void warningObject(const Json& object, const LogTarget& target = {});
    static void errorObject(const Json& object, const LogTarget& target = {});

    /// Logs the chain from the root of the display tree down to the node.
    static void debugDisplayObjectPath(const Node& node, const LogTarget& target = {});

    /// The last 50 lines of a level, and the last 100 that were shown, oldest first.
    static std::string getErrors();
    static std::string getWarnings();
    static std::string getInfo();
    static std::string getDebug();
    static std::string getAllLevelDebugs();

    static unsigned currentLevel();
    static void setLevel(unsigned level);

    /// The delegate gets the banner at once.
    static void setDelegate(std::shared_ptr<ILogDelegate> delegate);
};

} // namespace vt
