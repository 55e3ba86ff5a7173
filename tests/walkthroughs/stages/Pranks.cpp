/*
 * Finds the firing areas of a level and carries out the moves made there, pouring and shooting. A
 * shot is timed by comparing the brother's forecast positions with the path of a projectile, and
 * is fired only while she stands near her spot.
 */
#include "walkthroughs/stages/Pranks.h"

#include "platform/Runtime.h"

namespace vt::test {

namespace {

/// How far she may have been driven from her spot and still be well inside the firing area.
constexpr double ON_THE_SPOT = 25;

/// The way to face so that a shot fired now would hit him squarely.
std::optional<Cell> lineOfFire(const Autopilot& orla, const PatrolForecast& target)
{
    constexpr int FRAMES_TO_FIRE = 2;
    constexpr int LONGEST_FLIGHT_FRAMES = 40;
    // Tries each flight time in turn, so the earliest hit wins. Frame 10 compares the brother's
    // place 12 frames from now with a shot that has flown 10 frames, as firing itself takes 2.
    for (int frame = 0; frame < LONGEST_FLIGHT_FRAMES; ++frame) {
        const Point brother = target.positionIn(1.0 * (FRAMES_TO_FIRE + frame) / Runtime::current().frameRate());
        for (const Cell way : {Autopilot::LEFT, Autopilot::RIGHT, Autopilot::BACK, Autopilot::FRONT}) {
            const Point flight = Point{1.0 * way.column, 1.0 * way.row} * (frame * GameConstants::PROJECTILE_SPEED);
            if ((orla.position() + flight - brother).length() < target.brother().radius() / 2.0)
                return way;
        }
    }
    return std::nullopt;
}

} // namespace

Point firingSpot(const Autopilot& orla, int area)
{
    for (const PropData& prop : orla.world().level().props) {
        // The count drops only on attack areas, because && skips it for other props. Area 1 thus
        // passes over the first and returns the second.
        if (prop.interactionId == "attack_area" && area-- == 0)
            return prop.anchor;
    }
    throw std::runtime_error("the stage has no such firing area");
}

void pourAt(Autopilot& orla, Point spot)
{
    orla.goTo(spot);
    orla.act();
}

void shootFrom(Autopilot& orla, Point spot, std::string_view brother)
{
    const PatrolForecast& target = orla.forecast(brother);
    const auto isOnTheSpot = [&] { return (orla.position() - spot).length() < ON_THE_SPOT; };
    for (int tries = 0; tries < 100; ++tries) {
        orla.goTo(spot);
        // Being driven off the spot also ends the wait, and the next try walks back.
        orla.waitUntil([&] { return !isOnTheSpot() || lineOfFire(orla, target); });
        if (const std::optional<Cell> way = lineOfFire(orla, target); way && isOnTheSpot()) {
            orla.face(*way);
            orla.act();
            orla.waitUntil([&] { return target.brother().threatDisabled(); }, 2);
            return;
        }
    }
    throw std::runtime_error("the autopilot never had a clear shot at " + std::string(brother));
}

} // namespace vt::test
