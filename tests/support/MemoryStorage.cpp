/*
 * Keeps named texts in a map that tests can read, fill and make fail.
 */
#include "support/MemoryStorage.h"

namespace vt::test {

std::optional<std::string> MemoryStorage::read(const std::string& name)
{
    if (failsReads)
        throw StorageError("cannot read " + name);
    const auto file = files.find(name);
    return file == files.end() ? std::nullopt : std::optional(file->second);
}

void MemoryStorage::write(const std::string& name, const std::string& text)
{
    if (failsWrites)
        throw StorageError("cannot write " + name);
    files[name] = text;
}

void MemoryStorage::rename(const std::string& from, const std::string& to)
{
    if (failsRenames || !files.contains(from))
        throw StorageError("cannot rename " + from);
    // The right side is evaluated first, so renaming a file to itself keeps its text. An existing
    // target is replaced.
    files[to] = files.extract(from).mapped();
}

} // namespace vt::test
