/*
 * Reads and writes small JSON files, and keeps one that could not be read from being overwritten.
 * A failed read marks the name in a set shared by the run and tries to rename the file; while the
 * mark stays, write() has to repeat the rename first.
 */
#include "core/mobile/commands/StateFile.h"

#include "kelp/Log.h"
#include "platform/Runtime.h"
#include "platform/data/Uuid.h"
#include "platform/host/IStorage.h"

#include <set>

namespace vt {

namespace {

constexpr const char* STATE_FILE_LOG_NAME = "StateFile";

/// The files that could neither be read nor moved aside. They may hold more than this run knows.
struct UnreadFiles {
    std::set<std::string> names;
};

// The marks cannot live in a StateFile, because levels() and volumes() make a new object at each
// call.
std::set<std::string>& unreadFiles()
{
    return Runtime::shared<UnreadFiles>().names;
}

IStorage& privateStorage()
{
    return Runtime::current().host().storage();
}

} // namespace

StateFile::StateFile(std::string name)
    : _name(std::move(name))
{
}

void StateFile::read(const std::function<void(const Json&)>& take) const
{
    try {
        if (const auto text = privateStorage().read(_name))
            take(Json::parse(*text));
        // Also reached when there is no such file: nothing needs protecting then, so the next
        // write may go ahead.
        unreadFiles().erase(_name);
    } catch (const DataError& error) {
        keepAside(error.what());
    } catch (const StorageError& error) {
        keepAside(error.what());
    }
}

void StateFile::write(const Json& content) const
{
    try {
        // If the rename throws, control jumps to the catch and skips the write below.
        if (unreadFiles().contains(_name))
            moveAside();
        privateStorage().write(_name, content.serialize());
    } catch (const StorageError& error) {
        Log::error("Could not write " + _name + ": " + error.what(), STATE_FILE_LOG_NAME);
    }
}

void StateFile::keepAside(const std::string& reason) const
{
    Log::error("Could not read " + _name + ": " + reason, STATE_FILE_LOG_NAME);
    // Marked before the attempt, so a rename that throws leaves the mark in place.
    unreadFiles().insert(_name);
    try {
        moveAside();
    } catch (const StorageError& error) {
        Log::error("Could not keep " + _name + " aside: " + error.what(), STATE_FILE_LOG_NAME);
    }
}

void StateFile::moveAside() const
{
    // The random part gives each damaged copy a name of its own.
    const std::string aside = _name + ".damaged-" + randomUuid(Runtime::current().random());
    privateStorage().rename(_name, aside);
    unreadFiles().erase(_name);
    Log::warning("Kept " + _name + " as " + aside, STATE_FILE_LOG_NAME);
}

} // namespace vt
