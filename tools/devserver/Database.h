#pragma once

#include "platform/data/Json.h"

#include <memory>

struct sqlite3;

namespace vt::devserver {

/// The SQLite file that keeps the local players, their best times and what they have unlocked.
class Database {
public:
    /// Makes the file and its tables where they are missing; ":memory:" keeps nothing.
    explicit Database(const std::string& file);

    /// Runs one prepared statement with texts and whole numbers for its parameters, and gives each row as an object
    /// keyed by column name. Throws std::runtime_error.
    Json::Array query(const char* sql, const Json::Array& parameters = {});

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace vt::devserver
