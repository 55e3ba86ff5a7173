/*
 * Keeps people, their progress and their scores in an SQLite file and returns rows as JSON
 * objects. The constructor opens the file and creates the tables that it lacks, using the same
 * query method as callers do. SQLite's errors surface as std::runtime_error.
 */
#include "devserver/Database.h"

#include "platform/base/Numbers.h"

#include <sqlite3.h>

namespace vt::devserver {

namespace {

// Text stays text; any other column is read as an int, so NULL becomes 0.
Json readRow(sqlite3_stmt* statement)
{
    Json row = Json::object();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const char* name = sqlite3_column_name(statement, column);
        if (sqlite3_column_type(statement, column) == SQLITE_TEXT)
            row.set(name, reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
        else
            row.set(name, sqlite3_column_int(statement, column));
    }
    return row;
}

} // namespace

Database::Database(const std::string& file)
    : _connection(nullptr, sqlite3_close)
{
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.c_str(), &connection);
    // Owned before the result is checked, because SQLite usually hands out a connection even when
    // opening fails, and that must be closed too.
    _connection.reset(connection);
    if (result != SQLITE_OK)
        throw std::runtime_error("cannot open " + file + ": " + sqlite3_errstr(result));

    query("CREATE TABLE IF NOT EXISTS people (id TEXT PRIMARY KEY, name TEXT NOT NULL)");
    query("CREATE TABLE IF NOT EXISTS progress (player TEXT PRIMARY KEY, mask INTEGER NOT NULL)");
    query("CREATE TABLE IF NOT EXISTS scores (player TEXT NOT NULL, stage INTEGER NOT NULL, seconds INTEGER NOT NULL,"
          " name TEXT NOT NULL, PRIMARY KEY (player, stage))");
}

Json::Array Database::query(const char* sql, const Json::Array& parameters)
{
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(_connection.get(), sql, -1, &prepared, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(_connection.get()));
    // Finalizes the statement on every way out, exceptions included; an open statement would keep
    // sqlite3_close from closing the connection.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

    int position = 0;
    for (const Json& parameter : parameters) {
        // SQLite counts parameters from 1, hence the increment first. SQLITE_TRANSIENT makes it
        // copy the text.
        if (parameter.isText())
            sqlite3_bind_text(prepared, ++position, parameter.text().c_str(), -1, SQLITE_TRANSIENT);
        else
            sqlite3_bind_int(prepared, ++position, truncate(parameter.number()));
    }

    Json::Array rows;
    // Stepping is what runs the statement, so one without rows takes effect here too and returns
    // an empty array.
    for (int result = sqlite3_step(prepared); result != SQLITE_DONE; result = sqlite3_step(prepared)) {
        if (result != SQLITE_ROW)
            throw std::runtime_error(sqlite3_errmsg(_connection.get()));
        rows.push_back(readRow(prepared));
    }
    return rows;
}

} // namespace vt::devserver
