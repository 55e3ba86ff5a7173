/*
 * Finds bystanders by their starting squares, pushes them one square and checks that they moved. A
 * caller may keep the reference from bystanderFrom across nudges, while callToOrder waits until
 * all bystanders are back where the level put them.
 */
#include "walkthroughs/stages/Nudges.h"

namespace vt::test {

namespace {

constexpr double WALK_SECONDS = 0.45;
constexpr double GRID_SPACING = 129;

// Compares the anchor as well as the square, so somebody whose anchor is still off its place is
// not yet home.
bool isHome(const Prop& bystander, const PropData& data)
{
    return bystander.gridX() == bystander.originalGridX() && bystander.gridY() == bystander.originalGridY()
           && bystander.anchor() == data.anchor;
}

} // namespace

const Prop& bystanderFrom(const Autopilot& orla, int column, int row)
{
    for (const auto& prop : orla.world().actors().props()) {
        if (prop->interactionId() == "bystander" && prop->originalGridX() == column && prop->originalGridY() == row)
            return *prop;
    }
    throw std::runtime_error("nobody stands on square " + std::to_string(column) + ", " + std::to_string(row));
}

void nudge(Autopilot& orla, const Prop& bystander, Cell towards)
{
    const Point before = bystander.anchor();
    orla.goTo(bystander, Cell{} - towards);
    orla.act();
    orla.wait(WALK_SECONDS);
    const Point moved = bystander.anchor() - before;
    // Half a square, 64.5, is enough along the nudged axis: moving 129 passes and 40 throws. The
    // other axis contributes zero.
    if (moved.x * towards.column < GRID_SPACING / 2 && moved.y * towards.row < GRID_SPACING / 2)
        throw std::runtime_error(bystander.linkage() + " did not move as nudged");
}

void callToOrder(Autopilot& orla)
{
    orla.use("judge");
    const auto& props = orla.world().actors().props();
    const auto& data = orla.world().level().props;
    orla.waitUntil(
        [&] {
            // Pairs props with level data by index, which relies on both lists keeping the same
            // order.
            for (std::size_t i = 0; i < props.size(); ++i) {
                if (props[i]->interactionId() == "bystander" && !isHome(*props[i], data[i]))
                    return false;
            }
            return true;
        },
        3);
}

} // namespace vt::test
