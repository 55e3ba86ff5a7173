/*
 * Plays on a phone whose storage refuses some operations, and checks that progress is not lost.
 * One test looks at the files left behind, the other at the level state after a fresh launch.
 */
#include "app/JourneyTest.h"
#include "core/proxies/StagesProxy.h"

#include <gmock/gmock.h>

namespace vt::test {

namespace {

using BadStorage = JourneyTest;

TEST_F(BadStorage, SavedProgressOutlivesEveryMixOfFailingReadsRenamesAndWrites)
{
    const std::string fourUnlocked = "[[true,true,true],[true,false,false],[false,false,false],[false,false,false]]";
    MemoryStorage& storage = host.storage();

    // Each bit is one kind of failure, so 1 to 7 covers every mix but none at all: 5 fails reads
    // and writes.
    for (unsigned failures = 1; failures < 8; ++failures) {
        SCOPED_TRACE(failures);
        storage.files = {{"LevelState.json", fourUnlocked}};
        storage.failsReads = (failures & 1U) != 0;
        storage.failsRenames = (failures & 2U) != 0;
        storage.failsWrites = (failures & 4U) != 0;

        open({.edition = Edition::Phone});
        goToLevelSelect();
        if (storage.failsReads)
            chooseFirstStage();
        else
            chooseStage({});
        winStage();
        player.press("Continue");
        player.waitForPlay();

        // The file's name is left open, because a failed rename may leave the old progress under
        // another one.
        EXPECT_THAT(storage.files, testing::Contains(testing::Pair(testing::_, fourUnlocked)));
    }
}

TEST_F(BadStorage, ProgressThatCouldNotBeSavedIsSavedWithTheNextStage)
{
    open({.edition = Edition::Phone});
    goIntoFirstStage();
    host.storage().failsWrites = true;
    winStage();
    host.storage().failsWrites = false;
    player.press("Continue");
    winStage();

    open({.edition = Edition::Phone});
    goToLevelSelect();
    // The first stage and two wins make three bits, though the save after the first win failed.
    EXPECT_EQ(proxy<StagesProxy>().getLevelState(), 0b111U);
}

} // namespace

} // namespace vt::test
