/*
 * Checks how unlocked stages and volumes are kept in memory, in files and on the server. The state
 * is a bit mask in which stage s of venue v has bit 3 * v + s, and finishing a stage sets the bit
 * after its own. A phone saves to files and joins its mask with the server's on signing in; a page
 * writes no files. GET_STATE_LOCAL has to be sent for a guest's state to be loaded, which
 * startAsGuest does.
 */
#include "core/proxies/StagesProxy.h"
#include "kelp/mvc/proxies/SoundProxy.h"
#include "platform/base/Strings.h"
#include "support/ApplicationTest.h"

#include <gmock/gmock.h>

namespace vt::test {

namespace {

using namespace Notifications;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;

constexpr const char* LEVEL_FILE = "LevelState.json";
constexpr const char* VOLUME_FILE = "VolumeState.json";
// One inner list for each venue, one flag for each stage. The four set flags are bits 0 to 3, so
// the mask is 15.
constexpr const char* FOUR_UNLOCKED = "[[true,true,true],[true,false,false],[false,false,false],[false,false,false]]";

class Progress : public ApplicationTest {
protected:
    static StagesProxy& stages() { return proxy<StagesProxy>(); }
    static SoundProxy& sound() { return proxy<SoundProxy>(); }
    std::map<std::string, std::string>& files() { return host.storage().files; }

    void startAsGuest(Edition edition)
    {
        start({.edition = edition});
        facade().sendNotification(GET_STATE_LOCAL);
    }

    static void finishStage(int level, int stage)
    {
        stages().selectStage(stages().getLevels().at(level), stage);
        stages().unlockNextLevel();
    }

    std::size_t unlockPosts()
    {
        // The shorter path also matches the reads of the unlocked stages, so those are subtracted
        // to leave the posts.
        return host.http().requests("/api/unlock").size() - host.http().requests(UNLOCKED_PATH).size();
    }
};

TEST_F(Progress, FinishingAStageUnlocksTheNextOneOnceAndTheLastUnlocksNothing)
{
    startAsGuest(Edition::WebPage);
    overhear({SAVE_LEVEL_STATE});

    // Venue 0, stage 2 is bit 2, so bit 3 opens, the first stage of the next venue. The repeat
    // changes nothing and must not save again.
    finishStage(0, 2);
    finishStage(0, 2);
    EXPECT_EQ(stages().nextLevel()->name, "The Nightjar Bar");
    EXPECT_EQ(stages().nextStage()->image, "Stage2-1");

    // This is bit 11, the last. No bit 12 may appear, so the mask stays 0b1001 and the single save
    // is still the one from before.
    finishStage(3, 2);
    EXPECT_EQ(stages().nextStage(), nullptr);
    EXPECT_EQ(stages().nextLevel(), nullptr);
    EXPECT_EQ(stages().getLevelState(), 0b1001U);
    EXPECT_EQ(timesHeard(SAVE_LEVEL_STATE), 1);
}

TEST_F(Progress, AVenueOpensAtMidnightOfItsReleaseDay)
{
    start();
    const auto& levels = stages().getLevels();

    // One second before the second venue's release day, by the local clock.
    host.clock().setLocalTime({2013, 10, 7, 23, 59, 59});
    EXPECT_TRUE(levels[0].isReleased());
    EXPECT_FALSE(levels[1].isReleased());

    host.clock().setLocalTime({2013, 10, 8});
    EXPECT_TRUE(levels[1].isReleased());
    EXPECT_FALSE(levels[2].isReleased());
}

TEST_F(Progress, OnAPhoneItSurvivesARestartTogetherWithTheVolumes)
{
    startAsGuest(Edition::Phone);
    EXPECT_EQ(stages().getLevelState(), 1U);
    // The mask grows from 1 to 3, 7 and 15, which is what the file then holds.
    for (int stage = 0; stage < 3; ++stage)
        finishStage(0, stage);
    sound().setMusicVolume(0.25);
    sound().setSFXVolume(0);
    facade().sendNotification(SAVE_VOLUME_STATE);
    EXPECT_THAT(files(), ElementsAre(Pair(LEVEL_FILE, FOUR_UNLOCKED),
                                     Pair(VOLUME_FILE, R"({"MusicVolume":0.25,"SFXVolume":0})")));
    // A guest's progress stays on the phone.
    EXPECT_EQ(unlockPosts(), 0U);

    startAsGuest(Edition::Phone);
    EXPECT_EQ(stages().getLevelState(), 15U);
    EXPECT_EQ(sound().getMusicVolume(), 0.25);
    EXPECT_EQ(sound().getSFXVolume(), 0);
}

TEST_F(Progress, ADamagedFileGivesTheDefaultsAndIsKeptAside)
{
    // The contents are cut short, have too few venues, hold a number where a flag belongs, and mix
    // one good volume with a bad one. In the last case the good 0.5 is not applied either, so a
    // file counts as a whole or not at all.
    const std::pair<std::string, std::string> cases[]{
        {LEVEL_FILE, "[[true,true"},
        {LEVEL_FILE, "[[true,true,true]]"},
        {LEVEL_FILE, replaceFirst(FOUR_UNLOCKED, "false", "0")},
        {VOLUME_FILE, R"({"MusicVolume":0.5,"SFXVolume":"loud"})"},
    };
    start({.edition = Edition::Phone});
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(content);
        host.forgetPrinted();
        // Replaces the whole storage, so the file kept aside by the previous case is gone.
        files() = {{name, content}};
        facade().sendNotification(GET_STATE_LOCAL);

        EXPECT_EQ(stages().getLevelState(), 1U);
        EXPECT_EQ(sound().getMusicVolume(), 1);
        // The content is moved to a new name unchanged, and nothing is written under the old one.
        EXPECT_THAT(files(), ElementsAre(Pair(StartsWith(name + ".damaged"), content)));
        EXPECT_TRUE(host.hasPrinted("Could not read " + name));
    }
}

TEST_F(Progress, StorageThatFailsIsLoggedAndPlayGoesOn)
{
    files()[LEVEL_FILE] = FOUR_UNLOCKED;
    host.storage().failsReads = host.storage().failsWrites = host.storage().failsRenames = true;
    startAsGuest(Edition::Phone);
    finishStage(0, 0);

    // The saved 15 could not be read, so play starts from 1, and finishing the first stage gives 3
    // in memory although the write fails.
    EXPECT_EQ(stages().getLevelState(), 3U);
    EXPECT_TRUE(host.hasPrinted("Could not read LevelState.json"));
    EXPECT_TRUE(host.hasPrinted("Could not write LevelState.json"));
}

TEST_F(Progress, APhoneJoinsTheServersWithItsOwnAndPostsOnlyWhatTheServerLacks)
{
    // The phone holds 15. A server with 7 lacks bit 3, so the phone posts; one with 31 adds bit 4
    // and needs no post. 2049 is bits 0 and 11, so both sides lack something and the join is 2063.
    // The file is rewritten whenever the two masks differ.
    const struct {
        int onServer;
        unsigned joined;
        bool savesFile;
        std::size_t posts;
    } cases[]{{7, 15, true, 1}, {15, 15, false, 0}, {31, 31, true, 0}, {2049, 2063, true, 1}};

    // The blank shows whether the file was written again.
    const std::string saved = std::string(FOUR_UNLOCKED) + ' ';
    for (const auto& each : cases) {
        SCOPED_TRACE(each.onServer);
        files()[LEVEL_FILE] = saved;
        host.http().forgetRequests();
        host.http().serve(UNLOCKED_PATH, R"({"Success": true, "Level": )" + std::to_string(each.onServer) + '}');
        start({.edition = Edition::Phone, .isSignedIn = true});

        EXPECT_EQ(stages().getLevelState(), each.joined);
        EXPECT_EQ(files()[LEVEL_FILE] != saved, each.savesFile);
        EXPECT_EQ(unlockPosts(), each.posts);
    }
}

TEST_F(Progress, APageKeepsWhatAGuestWonOnSigningInAndSavesNothing)
{
    startAsGuest(Edition::WebPage);
    // The guest's mask is now 3; joined with the server's 8 it becomes 11.
    finishStage(0, 0);
    host.http().serve(UNLOCKED_PATH, R"({"Success": true, "Level": 8})");
    facade().sendNotification(FACEBOOK_LOGIN);
    advance(1);
    // Sent so that the empty storage below covers the volumes as well as the progress.
    facade().sendNotification(SAVE_VOLUME_STATE);

    EXPECT_EQ(stages().getLevelState(), 11U);
    EXPECT_THAT(files(), IsEmpty());
    EXPECT_EQ(unlockPosts(), 0U);
}

} // namespace

} // namespace vt::test
