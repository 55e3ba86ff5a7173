/*
 * Checks that stored text outlives the object that wrote it, that a write cut short leaves the
 * former text readable, and that failures surface as StorageError. The cut-short writes run in the
 * child process of a death test, because the file size limit would hamper the rest of the run and
 * one of the two cases kills the process.
 */
#include "hosts/desktop/FileStorage.h"

#include "hosts/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

namespace vt::test {

namespace {

/// Writes more than the process may put into a file. Left unhandled, the signal kills it in mid-write.
void overfill(FileStorage& storage, sighandler_t onFull)
{
    const rlimit noCore{0, 0};
    const rlimit room{1000, 1000};
    // The default action of SIGXFSZ dumps core, so a core file is ruled out first.
    setrlimit(RLIMIT_CORE, &noCore);
    setrlimit(RLIMIT_FSIZE, &room);
    // Ignored, the signal leaves the write to fail with an error, which must become StorageError
    // and exit code 3.
    std::signal(SIGXFSZ, onFull);
    try {
        storage.write("state", std::string(2000, 'x'));
    } catch (const StorageError&) {
        std::_Exit(3);
    }
}

} // namespace

TEST(FileStorage, FilesOutliveTheRunThatWroteThem)
{
    const TemporaryFolder folder;
    FileStorage storage(folder / "new/game");
    EXPECT_EQ(storage.read("state"), std::nullopt);

    storage.write("state", "the longer first text");
    // Shorter than the first text, so leftovers of that would show when it is read.
    storage.write("state", "second");
    storage.rename("state", "kept");

    FileStorage later(folder / "new/game");
    EXPECT_EQ(later.read("kept"), "second");
    EXPECT_EQ(later.read("state"), std::nullopt);
}

TEST(FileStorage, AFullDiskOrACrashInMidWriteLeavesTheOldFileWhole)
{
    const TemporaryFolder folder;
    FileStorage storage(folder.path());
    storage.write("state", "progress");

    EXPECT_EXIT(overfill(storage, SIG_IGN), testing::ExitedWithCode(3), "");
    EXPECT_EQ(storage.read("state"), "progress");
    EXPECT_EXIT(overfill(storage, SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(storage.read("state"), "progress");
}

TEST(FileStorage, FailuresAreReported)
{
    const TemporaryFolder folder;
    // Makes "state" a folder, so the name exists but is no file to read or replace.
    folder.write("game/state/inner", "");
    FileStorage storage(folder / "game");

    EXPECT_THROW(storage.read("state"), StorageError);
    EXPECT_THROW(storage.write("state", "text"), StorageError);
    EXPECT_THROW(storage.write("../outside", "text"), StorageError);
    EXPECT_THROW(storage.rename("missing", "other"), StorageError);
}

} // namespace vt::test
