/*
 * Fetches all descriptions of a sheet in parallel and writes each into the slot that matches its
 * address. Every fetch ends in settle(), whether it worked or not, and the last one to settle
 * releases the owner with success.
 */
#include "core/commands/spritesheet/LoadSpritesheetData.h"

#include "core/Notifications.h"
#include "core/VTApplication.h"
#include "kelp/Log.h"
#include "platform/load/Fetch.h"

namespace vt {

namespace {

std::string addressForThisScreen(const std::string& url)
{
    if (!VTApplication::isHighDensity(VTApplication::sharedApplication()->appScale()))
        return url;
    return url.substr(0, url.rfind('.')) + "@2x.xml";
}

} // namespace

LoadSpritesheetData::LoadSpritesheetData(std::shared_ptr<Spritesheet> sheet, double stepValue)
    : _sheet(std::move(sheet))
    , _stepValue(stepValue)
{
}

void LoadSpritesheetData::execute(const Notification&)
{
    const auto self = shared(*this);
    for (std::size_t slot = 0; slot < _sheet->frameDataURLs.size(); ++slot) {
        fetch(addressForThisScreen(_sheet->frameDataURLs[slot]),
              {[self, slot](const std::string& text) { self->receive(slot, text); },
               [self](const std::string& error) { self->fail(error); }});
    }
    sendNotification(Notifications::SET_INIT_STEP_VALUE, _stepValue);
}

void LoadSpritesheetData::receive(std::size_t slot, const std::string& text)
{
    try {
        // Answers can arrive in any order, so the slot from the request decides the place.
        // frameDatas needs an entry for each address.
        _sheet->frameDatas[slot] = Xml::parse(text);
    } catch (const DataError& error) {
        fail(error.what());
        // fail() has already settled this slot; going on would count it twice and release the
        // owner too early.
        return;
    }
    Log::info("Spritesheet data loaded (" + std::to_string(slot) + "): " + _sheet->name, this);
    settle();
}

void LoadSpritesheetData::fail(const std::string& error)
{
    Log::warning("Could not load spritesheet " + _sheet->name + '\n' + error, this);
    settle();
}

void LoadSpritesheetData::settle()
{
    if (++_settledCount == _sheet->frameDataURLs.size())
        notifyOwner(true);
}

} // namespace vt
