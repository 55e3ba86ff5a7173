#include "devserver/SocialNetwork.h"

#include "devserver/Fields.h"
#include "platform/base/Strings.h"
#include "platform/data/Sha256.h"

namespace vt::devserver {

Json socialProfile(Database& database, std::string_view name)
{
    constexpr std::size_t ID_HEX_DIGITS = 12;
    const std::string plainName = checkedLabel("name", trim(name));
    // The id follows from the name, so a player is the same one in every edition.
    const std::string id =
        std::to_string(std::stoull(sha256Hex(toLower(plainName)).substr(0, ID_HEX_DIGITS), nullptr, 16));

    database.query("REPLACE INTO people VALUES (?, ?)", {id, plainName});
    const Json friends = Json::array(database.query("SELECT id, name FROM people WHERE id != ? ORDER BY name", {id}));
    return Json::object({{"id", id}, {"name", plainName}, {"friends", Json::object({{"data", friends}})}});
}

} // namespace vt::devserver
