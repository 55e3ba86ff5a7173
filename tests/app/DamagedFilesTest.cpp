/*
 * Damages the game's files and checks that a run ends in an error the player sees, or in play
 * where the file is not vital. survey() makes one undamaged run to learn which files are requested
 * and how a run should end without each. damage() then serves a bad copy, and attempt() launches
 * afresh and reports the Outcome. Both go through carryOn(), so the survey and the attempts take
 * the same path. The later tests cover damage inside files, a request that hangs and a failure
 * between stages.
 */
#include "app/JourneyTest.h"
#include "core/proxies/SpritesheetProxy.h"
#include "game/level/GameData.h"
#include "game/world/LevelNeeds.h"
#include "platform/base/Strings.h"
#include "platform/data/Xml.h"

#include <gmock/gmock.h>

#include <map>

namespace vt::test {

namespace {

enum class Damage { Missing, CutShort, Garbage };

/// How a run ends.
enum class Outcome { HostShowsError, StartUpErrorBox, StageErrorBox, Played };

// Lets a failed expectation print words instead of a number. NAMES is indexed by the enum's value,
// so the two must keep the same order.
std::ostream& operator<<(std::ostream& out, Outcome outcome)
{
    constexpr std::array NAMES{"the host's error", "the error box at start-up", "the error box at the stage", "play"};
    return out << NAMES.at(static_cast<std::size_t>(outcome));
}

void scramble(std::string& bytes, std::size_t from, std::size_t to)
{
    // The seed is the length, so a file is scrambled in the same way on each run and a failure can
    // be repeated.
    Random chance(bytes.size());
    for (std::size_t at = from; at < to; ++at)
        bytes[at] = static_cast<char>(chance.bits());
}

std::string withoutQuery(const std::string& url)
{
    return url.substr(0, url.find('?'));
}

class DamagedFiles : public JourneyTest {
protected:
    struct File {
        std::string url;
        /// The first that needs it.
        StageId stage;
        // How a run to that stage must end, whichever of the three kinds of damage the file has.
        Outcome withoutIt;
    };

    // An attempt goes straight to the stage that first needs the file, so each stage must be open
    // from the start.
    DamagedFiles() { unlockEveryStageOnTheServer(); }

    /// All that an undamaged run asks for, in order.
    std::vector<File> survey(Edition edition)
    {
        std::vector<File> files;
        const auto noteRequests = [&](StageId stage, Outcome outcome) {
            for (const HttpRequest& request : host.http().requests("assets/"))
                files.push_back({withoutQuery(request.url), stage, outcome});
            host.http().forgetRequests();
        };

        beginLaunch({.edition = edition, .isSignedIn = true, .withScreens = true});
        tick();
        // What the first ticks request is needed by the host itself. Later requests are put down
        // as the stage's, until the loop below corrects those it knows better.
        noteRequests({}, Outcome::HostShowsError);
        EXPECT_EQ(carryOn({}), Outcome::Played);
        noteRequests({}, Outcome::StageErrorBox);

        const GameData levels(Xml::parse(ScriptedHttp::content("assets/data/game_data.xml").body));
        const auto firstNeeds = firstStagesByDescription(levels);
        for (File& file : files) {
            // A description requested now may belong to a sheet that a later stage is the first to
            // use, and an attempt must go that far for the damage to show. Descriptions that no
            // stage needs do not prevent play, except those with "orla" in the name.
            if (const auto need = firstNeeds.find(file.url); need != firstNeeds.end())
                file.stage = need->second;
            else if (isNeededByTheMenus(file.url))
                file.withoutIt = Outcome::StartUpErrorBox;
            else if (contains(file.url, "data/spritesheets/") && !contains(file.url, "orla"))
                file.withoutIt = Outcome::Played;
        }
        // The survey enters only the first stage, so the backgrounds of the later ones are not
        // among its requests and are added here.
        if (edition == Edition::WebPage) {
            for (std::optional id = StageId{}.next(); id; id = id->next())
                files.push_back({levels.level(id->index()).url + ".png", *id, Outcome::StageErrorBox});
        }
        return files;
    }

    /// Runs from the launch as far into the stage as it gets.
    Outcome attempt(Edition edition, StageId stage)
    {
        // Without this, an error printed by an earlier run could satisfy the check of the log in
        // dismissErrorBox().
        host.forgetPrinted();
        beginLaunch({.edition = edition, .isSignedIn = true, .withScreens = true});
        try {
            // A failure of the host's own files comes out of tick() as a runtime_error. Other
            // kinds of exception pass through and fail the callers' EXPECT_NO_THROW.
            tick(2);
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), testing::StartsWith("Could not load the game's pictures and fonts: "));
            return Outcome::HostShowsError;
        }
        return carryOn(stage);
    }

    void damage(const std::string& url, Damage kind)
    {
        std::string bytes = ScriptedHttp::content(url).body;
        // Two thirds remain, so 900 bytes become 600 and the beginning is still genuine.
        if (kind == Damage::CutShort)
            bytes.resize(bytes.size() * 2 / 3);
        else if (kind == Damage::Garbage)
            scramble(bytes, 0, bytes.size());
        else
            bytes = "<html>Not found</html>";
        // Only a missing file gets a 404. The other two arrive as successes, and nothing but their
        // contents gives them away.
        host.http().serve(url, std::move(bytes), kind == Damage::Missing ? 404 : 200);
    }

private:
    /// Hundreds of runs are made, and nothing in loading depends on the length of a frame.
    static constexpr int FRAME_RATE = 10;

    // The comparison is with the end of the url, so a query would defeat it; survey() has already
    // removed that.
    static bool isNeededByTheMenus(const std::string& url)
    {
        const std::array names{"apiconfig.json", "copy_en.xml", "help.json", "stages.json"};
        return std::any_of(names.begin(), names.end(), [&](const char* name) { return url.ends_with(name); });
    }

    static std::map<std::string, StageId> firstStagesByDescription(const GameData& levels)
    {
        std::map<std::string, StageId> stages;
        // The stages are visited in order and try_emplace() keeps an existing entry, so a
        // description shared by the second and fourth stages stays with the second.
        for (std::optional id = StageId{}; id; id = id->next()) {
            for (const std::string& name : sheetsNeededBy(levels.level(id->index()))) {
                for (const std::string& url : proxy<SpritesheetProxy>().getSpritesheet(name)->frameDataURLs)
                    stages.try_emplace(url, *id);
            }
        }
        return stages;
    }

    Outcome carryOn(StageId stage)
    {
        runtime().setFrameRate(FRAME_RATE);
        if (!awaitStartUp()) {
            dismissErrorBox();
            return Outcome::StartUpErrorBox;
        }

        player.press("Continue");
        player.waitForScreen(LEVEL_SELECT);
        chooseStage(stage);
        // Either ending stops the wait, as a stage that fails to load shows the error box and
        // never reaches play.
        EXPECT_TRUE(advanceUntil([] { return isPlaying() || Player::sees(START_UP_ERROR); }));
        paint();
        if (isPlaying())
            return Outcome::Played;

        dismissErrorBox();
        // After the error the player must be back where a stage can be chosen, not left on a dead
        // screen.
        player.waitForScreen(LEVEL_SELECT);
        return Outcome::StageErrorBox;
    }

    void dismissErrorBox()
    {
        player.waitFor(START_UP_ERROR);
        EXPECT_TRUE(host.hasPrinted("[ERROR]")) << "the log does not say why";
        player.press("OK");
        EXPECT_TRUE(advanceUntil([] { return Player::popovers().empty(); }));
    }
};

/// The files are dealt out among this many tests, which can run side by side.
constexpr int SHARES = 6;

class EachFile : public DamagedFiles, public testing::WithParamInterface<std::tuple<Edition, int>> { };

TEST_P(EachFile, MissingCutShortOrGarbageEndsInAnErrorThatThePlayerSees)
{
    const auto [edition, share] = GetParam();
    const std::vector<File> files = survey(edition);

    // Share 2 takes files 2, 8, 14 and so on, so the six shares together cover each file exactly
    // once.
    for (std::size_t index = share; index < files.size(); index += SHARES) {
        const File& file = files[index];
        for (const Damage kind : {Damage::Missing, Damage::CutShort, Damage::Garbage}) {
            SCOPED_TRACE(file.url + ", damage " + std::to_string(static_cast<int>(kind)));
            damage(file.url, kind);
            // An exception is recorded against this file and this damage, and the loop goes on to
            // the rest.
            EXPECT_NO_THROW(EXPECT_EQ(attempt(edition, file.stage), file.withoutIt));
            // Each attempt must meet a single bad file, or its ending could not be put down to
            // that file.
            host.http().restore(file.url);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Damaged, EachFile,
                         testing::Combine(testing::Values(Edition::WebPage, Edition::Phone), testing::Range(0, SHARES)),
                         [](const auto& run) {
                             return editionName(std::get<0>(run.param)) + std::to_string(std::get<1>(run.param));
                         });

TEST_F(DamagedFiles, DamageBetweenWholeEndsIsFoundOutWhenTheFileIsUsed)
{
    // Damage of this kind is noticed at different times: fonts stop the host, sheets and
    // backgrounds stop the stage, and the files in assets/images do not stop play.
    const struct {
        const char* pattern;
        Outcome outcome;
    } cases[]{
        {"assets/fonts/", Outcome::HostShowsError},      {"assets/images/", Outcome::Played},
        {"assets/sheets/", Outcome::StageErrorBox},      {"HudSheet.png", Outcome::StageErrorBox},
        {"pickups.png", Outcome::StageErrorBox},         {"backgrounds/RowHouses", Outcome::StageErrorBox},
        {"backgrounds/TeaShop", Outcome::StageErrorBox},
    };
    for (const auto& each : cases) {
        host.http().handle(each.pattern, [](const HttpRequest& request) {
            HttpResponse response = ScriptedHttp::content(request.url);
            // The start and the last 16 bytes stay whole, so a look at the ends finds nothing
            // wrong. In a file of 5,000 bytes, those from 116 up to 4,984 are scrambled.
            scramble(response.body, response.body.size() / 50 + 16, response.body.size() - 16);
            return response;
        });
        for (const Edition edition : {Edition::WebPage, Edition::Phone}) {
            SCOPED_TRACE(each.pattern + (" in " + editionName(edition)));
            EXPECT_NO_THROW(EXPECT_EQ(attempt(edition, {}), each.outcome));
        }
        host.http().restore(each.pattern);
    }
}

TEST_F(DamagedFiles, AStageWhoseBackgroundNeverCameCanBeTriedAgain)
{
    // The request gets no answer at all, so the error box can come only if loading gives up
    // waiting.
    host.http().hang("backgrounds/TeaShop");
    EXPECT_EQ(attempt(Edition::WebPage, {}), Outcome::StageErrorBox);

    host.http().restore("backgrounds/TeaShop");
    // There is no new launch here: the same session must ask for the background again.
    chooseStage({});
    player.waitForPlay();
    EXPECT_TRUE(isPlaying());
}

TEST_F(DamagedFiles, ANextStageThatCannotLoadLeadsBackToLevelSelect)
{
    resumeAtLevelSelect({});
    chooseStage({});
    winStage();

    // The damage is done after the first stage is won, so that the failure falls on the way to the
    // second.
    damage("assets/backgrounds/TeaShop2.png", Damage::CutShort);
    player.press("Continue");
    player.waitFor(START_UP_ERROR);
    player.press("OK");
    player.waitForScreen(LEVEL_SELECT);
}

} // namespace

} // namespace vt::test
