/*
 * Reads the list of sprite sheets, registers the SpritesheetProxy and queues one loading step per
 * sheet. A list that cannot be fetched or parsed leads to an empty proxy, because LoadSpritesheets
 * uses the proxy when it completes.
 */
#include "core/commands/spritesheet/LoadSpritesheetIndex.h"

#include "core/commands/spritesheet/LoadSpritesheetData.h"
#include "core/proxies/ApplicationProxy.h"
#include "kelp/Log.h"

namespace vt {

namespace {

/// What all sheets together are worth on the start-up bar.
constexpr double SPRITESHEETS_SHARE = 0.2;

} // namespace

LoadSpritesheetIndex::LoadSpritesheetIndex()
    : LoadFileStep("spriteheet index", std::nullopt)
{
}

void LoadSpritesheetIndex::execute(const Notification& notification)
{
    Log::debug("LoadSpritesheetIndex", this);
    LoadFileStep::execute(notification);
}

std::string LoadSpritesheetIndex::url() const
{
    return getApplicationProxy()->getSpritesheetIndexURL();
}

void LoadSpritesheetIndex::read(const std::string& text)
{
    const auto sheets = parse(text);
    facade().registerProxy(make<SpritesheetProxy>(sheets));
    // The proxy and the step get the same Spritesheet object, so frame data loaded later shows up
    // in the proxy. Four sheets are worth 0.2 / 4 = 0.05 each, and an empty list never reaches the
    // division.
    for (const auto& sheet : sheets)
        appendToOwner(make<LoadSpritesheetData>(sheet, SPRITESHEETS_SHARE / static_cast<double>(sheets.size())));
}

void LoadSpritesheetIndex::fail(const std::string& error)
{
    // Registered before the base class handles the failure, so the proxy exists by the time the
    // sequence can move on.
    facade().registerProxy(make<SpritesheetProxy>(SpritesheetProxy::Spritesheets()));
    LoadFileStep::fail(error);
}

SpritesheetProxy::Spritesheets LoadSpritesheetIndex::parse(const std::string& text) const
{
    try {
        const Json index = Json::parse(text);
        SpritesheetProxy::Spritesheets sheets;
        for (const Json& entry : index.items())
            sheets.push_back(std::make_shared<Spritesheet>(Spritesheet::fromJson(entry)));
        return sheets;
    } catch (const DataError& error) {
        // One entry that raises a DataError discards the whole list, including the sheets read
        // before it.
        Log::error("Could not parse spritesheet.json\n" + text + '\n' + error.what(), this);
        return {};
    }
}

} // namespace vt
