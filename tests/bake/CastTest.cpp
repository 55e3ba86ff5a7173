/*
 * Holds the drawn cast to what the stages need: the actions exist, the poses fit their frame and
 * walking feet do not slide. The fixture builds each Role from its drawing in the source tree by
 * way of a shared Task, and the tests then measure the tree of pieces that posing it returns. The
 * final test covers names, frames and path data that must be refused.
 */
#include "bake/cast/Role.h"
#include "bake/common/Plan.h"
#include "platform/base/Strings.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace vt::bake {

namespace {

constexpr double SECONDS_PER_FRAME = 0.033;

// A piece with a shape of its own answers for itself and its children are not visited; only a
// shapeless group takes the union of its children. No transform is applied, so posed shapes must
// already be in the frame's coordinates.
Rect extentOf(const Piece& piece)
{
    if (!piece.shape.isEmpty())
        return piece.shape.bounds();
    Rect extent;
    for (const Piece& child : piece.children)
        extent = extent.united(extentOf(child));
    return extent;
}

const Piece& boneOf(const Piece& figure, const std::string& bone)
{
    // Searches direct children only. For an unknown bone the index equals the size, and at()
    // throws.
    const auto found = std::ranges::find(figure.children, bone, &Piece::bone);
    return figure.children.at(static_cast<std::size_t>(found - figure.children.begin()));
}

class Cast : public testing::Test {
protected:
    Role role(const std::string& name) { return {_task, _root / "art/cast", name}; }

    std::vector<Role> everyone()
    {
        std::vector<Role> roles;
        const Json index = _task.readJson(_root / "assets/data/spritesheets.json");
        for (const Json& entry : index.items())
            roles.push_back(role(entry.requireText("Name")));
        return roles;
    }

private:
    Path _root = VOSTRAND_SOURCE_DIR;
    Plan _plan;
    Fingerprints _fingerprints;
    // Built from the two members above, so it must stay declared after them.
    Task _task{_plan, _fingerprints};
};

TEST_F(Cast, EveryoneCanDoWhatTheStagesAskOfThem)
{
    const std::string walks = "walk_front walk_side walk_back ";
    const std::vector<std::pair<std::string, std::string>> demands{
        {"orla", walks + "idle_front idle_side idle_back shoot_front shoot_side shoot_back"},
        {"rafe dj", "idle_front"},
        {"anselm corbin", walks + "idle_front fall_front dizzied_front drink_front eat_front"},
        {"customer1", "sitting"},
        {"customer1 customer2", "idle_side walk_side walk_front"},
        {"patron1 patron2", walks + "idle_side dance_side cheer_back sitting"},
        {"sleaze", "idle_side idle_beer walk_side"},
        {"cop lawyer reporter", walks + "idle_back idle_side"},
    };
    for (const auto& [names, ids] : demands) {
        for (const std::string& name : split(names, ' ')) {
            const Role player = role(name);
            // The game finds an action's frames by the beginning of their names.
            for (const std::string& id : split(ids, ' ')) {
                // Exactly one action may start with the id: none means it is missing, and two
                // would make the lookup by prefix ambiguous.
                const auto matches = [&](const Role::Action& action) { return action.id.starts_with(id); };
                EXPECT_EQ(std::ranges::count_if(player.actions(), matches), 1) << name << ' ' << id;
            }
        }
    }
}

TEST_F(Cast, NoPoseLeavesTheFrameBox)
{
    const Rect room = Role::FRAME_BOX.inflated(-1);
    for (const Role& player : everyone()) {
        for (const Role::Action& action : player.actions()) {
            // Samples about eight poses of a long action: 40 frames held for 2 give steps of 5.
            // Below eight frames the division yields 0, so hold must be at least 1 for the loop to
            // advance.
            for (int frame = 0; frame < action.frameCount; frame += std::max(action.hold, action.frameCount / 8)) {
                const Rect extent = extentOf(player.posed(action, frame));
                EXPECT_TRUE(room.contains(extent.topLeft()) && room.contains({extent.right(), extent.bottom()}))
                    << player.drawingFile() << ' ' << action.id << ' ' << frame;
            }
        }
    }
}

TEST_F(Cast, APlantedFootKeepsPaceWithTheFloor)
{
    // In units a second. Perspective makes a unit 1 of a figure's own pixels at the front and 0.75 at the back.
    const std::vector<std::pair<std::string, double>> speeds{
        {"orla", 285}, {"anselm", 200}, {"corbin", 200}, {"customer1", 230}, {"customer2", 225}};
    for (const auto& [name, speed] : speeds) {
        const Role walker = role(name);
        const auto ankle = [&](int frame) {
            return boneOf(walker.posed(walker.action("walk_side"), frame), "footR").joint;
        };
        for (int frame = 2; frame < 5; ++frame) {
            // Seen from the walker, a planted foot moves backwards, hence the minus below. For
            // orla the floor passes 285 * 0.033 = 9.4 units a frame, so the ankle must move back
            // between about 7.05 and 9.4.
            const Point step = ankle(frame + 1) - ankle(frame);
            EXPECT_THAT(-step.x / SECONDS_PER_FRAME / speed, testing::AllOf(testing::Ge(0.75), testing::Le(1))) << name;
            EXPECT_NEAR(step.y, 0, 0.5) << name;
        }
    }
}

TEST_F(Cast, WhatDoesNotExistIsRefused)
{
    const Role rafe = role("rafe");
    const Role::Action& wave = rafe.action("idle_front");

    EXPECT_THROW(role("nobody"), BakeError);
    EXPECT_THROW(rafe.action("walk_side"), BakeError);
    // Frames count from 0, so frameCount itself is the first one out of range.
    EXPECT_THROW(rafe.frameSvg(wave, wave.frameCount), BakeError);
    // In turn: no opening move, an arc, a curve short of numbers, and numbers after the path is
    // closed.
    for (const char* pathData : {"L1 1", "M0 0 A1 1 0 0 0 2 2", "M0 0 C1 1", "M0 0 L1 1Z 2 2"})
        EXPECT_THROW(Contour::parse(pathData), DataError) << pathData;
}

} // namespace

} // namespace vt::bake
