#pragma once

#include "devserver/Database.h"

namespace vt::devserver {

/// The stand-in social network knows people by name alone, and all of them are friends. This makes the person known,
/// and gives the graph object of "/me": "id", "name" and "friends". Throws DataError for a name that is none.
Json socialProfile(Database& database, std::string_view name);

} // namespace vt::devserver
