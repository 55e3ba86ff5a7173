/*
 * Registers the cast's work with a plan: a scheme that turns frame addresses into SVG, a job for
 * each entry of the sheet index and one gallery job. The drawing itself sits in functions that
 * receive a Task and is not done while registering. Sheets, line-up and addressed frames all start
 * from a Role on the same art folder.
 */
#include "bake/cast/CastJobs.h"

#include "bake/cast/SheetBaker.h"
#include "bake/common/ContactSheet.h"
#include "bake/common/Svg.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"

namespace vt::bake {

namespace {

const Path CAST_ART = "art/cast";
const Path SHEET_INDEX = "assets/data/spritesheets.json";

std::string resolveFrame(Task& task, const std::string& address)
{
    task.input("tools/bake/cast");
    const std::vector<std::string> words = split(address, '/');
    const auto frame = parseNumber(words.back());
    // An address such as guard/walk/2 passes: three parts, the last of them a number.
    if (words.size() != 3 || !frame)
        throw BakeError("cast:" + address, "is not of the form cast:ROLE/ACTION/FRAME");
    const Role role(task, CAST_ART, words[0]);
    return role.frameSvg(role.action(words[1]), truncate(*frame));
}

void bakeLineUp(Task& task)
{
    ContactSheet sheet;
    const Json index = task.readJson(SHEET_INDEX);
    for (const Json& entry : index.items()) {
        const Role role(task, CAST_ART, entry.requireText("Name"));
        const Canvas picture = Svg::parse(task, role.frameSvg(role.actions().at(0), 0), role.drawingFile()).render(2);
        sheet.add(entry.requireText("Name"), croppedAtSides(picture));
    }
    sheet.write(task, "cast");
}

} // namespace

void addCastJobs(Plan& plan)
{
    plan.addSvgScheme("cast", resolveFrame);
    const Json index = Json::parse(readFile(SHEET_INDEX));
    for (const Json& entry : index.items()) {
        const std::string& name = entry.requireText("Name");
        // The job may run after this function has returned and the index is gone, so the lambda
        // holds copies of the entry and the name.
        const auto bakeSheet = [=](Task& task) { SheetBaker(task, Role(task, CAST_ART, name)).write(entry); };
        plan.add({"cast/" + name, bakeSheet, Phase::Bake, entry.serialize()});
    }
    plan.add({"cast/gallery", bakeLineUp});
}

} // namespace vt::bake
