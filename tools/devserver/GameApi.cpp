/*
 * Answers the game's requests from the scores and progress tables. Signed input first goes through
 * verified(), which gives back the text without its signature; that text is a player's id or a
 * JSON record, whose fields are checked before anything is written. Stages are numbered in one row
 * across the levels, and this index is both the key of a score and the bit of a stage in the
 * progress mask. Nothing here locks, and score() reads before it writes, so the caller has to keep
 * requests apart, as DevServer does with its mutex.
 */
#include "devserver/GameApi.h"

#include "devserver/Fields.h"
#include "platform/data/Base64.h"
#include "platform/data/Sha256.h"

namespace vt::devserver {

namespace {

constexpr int VENUE_COUNT = 4;
constexpr int STAGES_PER_VENUE = 3;
// Twelve stages take the bits 0 to 11, which makes 4095.
constexpr int ALL_STAGES = (1 << (VENUE_COUNT * STAGES_PER_VENUE)) - 1;
constexpr int FIRST_STAGE = 1;
constexpr int LONGEST_SCORE = 24 * 60 * 60;
constexpr std::string_view GUEST_ID = "0";

bool equalInConstantTime(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    // Being volatile, it keeps the loop from being cut short at the first difference, so the time
    // taken does not tell how many leading digits were right.
    volatile unsigned difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        difference = difference | static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

int checkedStageIndex(double level, double stage)
{
    // Level 2, stage 1 gives 2 * 3 + 1 = 7. The range checks keep the index from 0 to 11 and
    // different for each pair.
    return checkedWholeNumber("Level", level, 0, VENUE_COUNT - 1) * STAGES_PER_VENUE
           + checkedWholeNumber("Stage", stage, 0, STAGES_PER_VENUE - 1);
}

std::string checkedPlayer(const Json& record)
{
    std::string player = checkedLabel("FacebookID", record.requireText("FacebookID"));
    if (player == GUEST_ID)
        throw DataError("A guest cannot post");
    return player;
}

} // namespace

GameApi::GameApi(Database& database, std::string signingValue)
    : _database(database)
    , _signingValue(std::move(signingValue))
{
}

Json GameApi::leaderboard(double level, double stage, std::string_view signedId)
{
    const std::string player = verified(signedId);
    return topTens(checkedStageIndex(level, stage), player);
}

Json GameApi::score(std::string_view signedRecord)
{
    const Json record = Json::parse(verified(signedRecord));
    const std::string player = checkedPlayer(record);
    const std::string name = checkedLabel("Name", record.requireText("Name"));
    const int stage = checkedStageIndex(record.requireNumber("Level"), record.requireNumber("Stage"));
    const int seconds = checkedWholeNumber("Score", record.requireNumber("Score"), 1, LONGEST_SCORE);

    const Json::Array earlier =
        _database.query("SELECT seconds FROM scores WHERE player = ? AND stage = ?", {player, stage});
    // Scores start at 1 second, so 0 can stand for no earlier time.
    const double lastScore = earlier.empty() ? 0 : earlier.front()["seconds"].number();
    // A replaced row gets a new rowid, so of equal times the one that was set first ranks first.
    if (earlier.empty() || seconds < lastScore)
        _database.query("REPLACE INTO scores VALUES (?, ?, ?, ?)", {player, stage, seconds, name});
    // Finishing stage 4 adds bit 5, which is 32. After the last stage, 11, bit 12 falls outside
    // the mask and no further stage is added. This happens for a slower time too.
    addProgress(player, (1 << (stage + 1)) & ALL_STAGES);

    Json answer = topTens(stage, player);
    answer.set("LastScore", lastScore);
    return answer;
}

Json GameApi::unlocked(std::string_view signedId)
{
    return progressOf(verified(signedId));
}

Json GameApi::unlock(std::string_view signedRecord)
{
    const Json record = Json::parse(verified(signedRecord));
    const std::string player = checkedPlayer(record);
    // Here "Level" is a mask of stages, not the level number that score() reads.
    addProgress(player, checkedWholeNumber("Level", record.requireNumber("Level"), 0, ALL_STAGES));
    return progressOf(player);
}

std::string GameApi::verified(std::string_view signedText) const
{
    const std::string joined = decodeBase64(signedText).value_or("");
    // The last bar is the separator: the text may hold bars of its own, but a hex digest has none.
    // Input that is not Base64 became empty above, has no bar and is refused like a wrong
    // signature.
    const std::size_t bar = joined.rfind('|');
    std::string text = joined.substr(0, bar);
    if (bar == std::string::npos || !equalInConstantTime(joined.substr(bar + 1), sha256Hex(text + _signingValue)))
        throw DataError("Bad signature");
    return text;
}

Json GameApi::topTens(int stageIndex, const std::string& player)
{
    const Json everyone = Json::array(
        _database.query("SELECT row_number() OVER (ORDER BY seconds, rowid) AS Rank, name AS Name, seconds AS Score,"
                        " player AS FacebookID FROM scores WHERE stage = ? ORDER BY Rank LIMIT 10",
                        {stageIndex}));
    // All local players are friends.
    return Json::object(
        {{"GlobalLeaderboard", everyone}, {"FriendsLeaderboard", player == GUEST_ID ? Json::array() : everyone}});
}

Json GameApi::progressOf(const std::string& player)
{
    const Json::Array rows = _database.query("SELECT mask AS Level FROM progress WHERE player = ?", {player});
    // A player without a row has the first stage open, and asking does not create the row.
    return rows.empty() ? Json::object({{"Level", FIRST_STAGE}}) : rows.front();
}

void GameApi::addProgress(const std::string& player, int mask)
{
    // The OR keeps the bits already there, and the first stage's bit goes in with every write.
    _database.query("INSERT INTO progress VALUES (?1, ?2) ON CONFLICT (player) DO UPDATE SET mask = mask | ?2",
                    {player, mask | FIRST_STAGE});
}

} // namespace vt::devserver
