/*
 * Writes a Json value as text by recursion: plain values return at once, while arrays and objects
 * dump their entries one level deeper and join them with commas.
 */
#include "kelp/util/ObjectDump.h"

#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "platform/data/Json.h"

namespace vt {

std::string dumpObject(const Json& object, std::size_t depth)
{
    if (object.isNull())
        return "NULL";
    if (object.isText())
        return '"' + object.text() + '"';
    if (object.isNumber())
        return numberText(object.number());
    if (object.isBool())
        return object.serialize();

    std::vector<std::string> entries;
    const auto addEntry = [&](const std::string& key, const Json& value) {
        entries.push_back('\n' + std::string(depth + 1, '\t') + key + ':' + dumpObject(value, depth + 1));
    };
    // The number of entries so far serves as the index, so the first item gets 0.
    for (const Json& item : object.items())
        addEntry(std::to_string(entries.size()), item);
    for (const auto& [key, value] : object.members())
        addEntry(key, value);

    // The closing bracket stands one tab left of the entries, level with the line that opened
    // them.
    const std::string body = join(entries, ",") + '\n' + std::string(depth, '\t');
    return object.isArray() ? "[Array] [" + body + ']' : "[Object] {" + body + '}';
}

} // namespace vt
