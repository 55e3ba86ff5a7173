#pragma once

#include "devserver/Database.h"

namespace vt::devserver {

/// The game server's four requests. Each takes what the client signed and gives the members of a successful answer.
/// One that is refused throws DataError before it has changed anything.
class GameApi {
public:
    GameApi(Database& database, std::string signingValue);

    Json leaderboard(double level, double stage, std::string_view signedId);

    /// Keeps the player's best time, and unlocks the stage after it.
    Json score(std::string_view signedRecord);

    Json unlocked(std::string_view signedId);

    /// Only ever adds to what is unlocked.
    Json unlock(std::string_view signedRecord);

private:
    std::string verified(std::string_view signedText) const;
    Json topTens(int stageIndex, const std::string& player);
    Json progressOf(const std::string& player);
    void addProgress(const std::string& player, int mask);

    Database& _database;
    std::string _signingValue;
};

} // namespace vt::devserver
