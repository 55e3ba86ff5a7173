#pragma once

#include "game/world/VTGameWorld.h"
#include "walkthroughs/autopilot/FloorGrid.h"

namespace vt::test {

/// One bounds refresh after an action: how long after it came, the collision map that it brought, and the places from
/// which the action key then acts on something, which may open the way again.
struct Refresh {
    double seconds;
    CollisionMap map;
    CellSet doors;
};

/// Whether anything that a script sets down can shut the heroine in. From the places where she could act, it walks
/// her by the game's own movement test, on the real collision maps, to every place that she can reach before each
/// refresh, and asks of each whether she can still step away and walk back to the start once the refresh has come.
/// It also puts her, through the real collision manager, on places that the refresh does shut, and asks the same of
/// where the world leaves her.
class ShutInSearch {
public:
    explicit ShutInSearch(const VTGameWorld& world);

    /// `map` is the one in force when she acts, from any of `places`. Gives what it found wrong, one line each.
    std::vector<std::string> check(const std::vector<Point>& places, const CollisionMap& map,
                                   const std::vector<Refresh>& refreshes, const std::string& what);

    /// Where she can go from the start, or from any of the doors, on that map, at the spacing of one step.
    CellSet reachableFromStart(const CollisionMap& map, const CellSet& doors = {}) const;
    /// The places, as the props stand now, from which the action key acts on a prop that still answers.
    CellSet doors() const;
    Point pointAt(Cell cell) const;
    Cell cellAt(Point place) const;

private:
    /// All she can get to from there within so many steps.
    CellSet spread(CellSet cells, int steps, const CollisionMap& map) const;
    std::vector<Cell> stepsFrom(Cell cell, const CollisionMap& map) const;
    /// Nothing that blocks lies under her box there.
    bool standsClear(Cell cell, const CollisionMap& map) const;
    /// All that she can get to from there in a few steps is close by.
    bool isHeld(Cell cell, const CollisionMap& map) const;
    /// The places near enough to where the two maps differ to be shut by the change.
    CellSet nearChanges(const CollisionMap& before, const CollisionMap& after) const;
    /// She can step somewhere from which the start, or something to act on, is open.
    bool isFree(Cell cell, const CollisionMap& map, const CellSet& joined) const;
    std::optional<std::string> rescueFails(Cell cell, const CollisionMap& before, const Refresh& refresh);

    const VTGameWorld& _world;
    Point _origin;
};

} // namespace vt::test
