/*
 * Reads a role's drawing and action list, then poses and inks single frames on demand. An action's
 * id picks its view, and that view picks both the motion keys and the drawing. Each frame starts
 * from an empty pose, to which the action's motions are added in order, so frames can be asked for
 * in any order.
 */
#include "bake/cast/Role.h"

#include "bake/cast/Inker.h"
#include "bake/cast/Skeleton.h"
#include "platform/base/Numbers.h"

#include <algorithm>

namespace vt::bake {

namespace {

/// Does the work, and lays any complaint about the data at that file's door.
template <class Work>
auto blaming(const Path& file, const Work& work)
{
    try {
        return work();
    } catch (const DataError& error) {
        throw BakeError(file, error.what());
    }
}

// The suffix decides, and an id with neither suffix is seen from the side.
const Viewpoint& viewpointOf(const std::string& actionId)
{
    if (actionId.ends_with("_front"))
        return FRONT_VIEW;
    return actionId.ends_with("_back") ? BACK_VIEW : SIDE_VIEW;
}

Role::Action readAction(const std::string& id, const Json& entry, const Json& role, const Json& motions)
{
    // A hold below 1 is raised to 1, because frame numbers are later divided by it.
    Role::Action action{id, truncate(entry.requireNumber("frames")), std::max(truncate(entry["hold"].number()), 1)};
    // The motions under "always" come first, so an action's own motions can override their
    // choices.
    for (const Json* names : {&role["always"], &entry["motions"]}) {
        for (const Json& name : names->items())
            action.motions.emplace_back(motions.requireObject(name.text()), viewpointOf(id).name);
    }
    return action;
}

std::vector<Role::Action> readActions(Task& task, const Path& folder, const std::string& name)
{
    const Json roles = task.readJson(folder / "roles.json");
    const Json motions = task.readJson(folder / "motions.json");
    return blaming(folder / "roles.json", [&] {
        const Json& role = roles.requireObject(name);
        std::vector<Role::Action> actions;
        for (const Json& entry : role.requireArray("actions")) {
            // The ids of one entry share frame count, hold and motion names, but each builds its
            // motions for its own view.
            for (const Json& id : entry.requireArray("ids"))
                actions.push_back(readAction(id.text(), entry, role, motions));
        }
        return actions;
    });
}

} // namespace

// The drawing's path must be the first member, since reading the figure already uses it.
Role::Role(Task& task, const Path& folder, const std::string& name)
    : _drawingFile(folder / (name + ".svg"))
    , _actions(readActions(task, folder, name))
    , _figure(
          blaming(_drawingFile, [&] { return Figure(task.readXml(_drawingFile), task.readXml(folder / "parts.svg")); }))
{
}

const Role::Action& Role::action(std::string_view id) const
{
    const auto found = std::ranges::find(_actions, id, &Action::id);
    if (found == _actions.end())
        throw BakeError(_drawingFile, "has no action " + std::string(id));
    return *found;
}

Piece Role::posed(const Action& action, int frame) const
{
    // This also turns away an action without frames, so the division below is never by zero.
    if (frame < 0 || frame >= action.frameCount)
        throw BakeError(_drawingFile, action.id + " has no frame " + std::to_string(frame));
    return blaming(_drawingFile, [&] {
        Pose pose;
        // Held frames take the time of the first frame in their group: with 8 frames and a hold of
        // 3, frame 5 is posed as frame 3, at 0.375. The time stays below 1, so a loop does not
        // show its first pose twice.
        for (const Motion& motion : action.motions)
            motion.addTo(pose, static_cast<double>(frame - frame % action.hold) / action.frameCount);
        const Viewpoint& viewpoint = viewpointOf(action.id);
        // The skeleton only refers to the pose, so it has to finish before this block ends.
        return Skeleton(_figure.view(std::string(viewpoint.name)), viewpoint, pose).posed();
    });
}

std::string Role::frameSvg(const Action& action, int frame) const
{
    return blaming(_drawingFile, [&] { return Inker::ink(posed(action, frame), FRAME_BOX); });
}

} // namespace vt::bake
