/*
 * Plays a stage through the same keys or touches as a person, from plans made on a grid of the
 * floor. goTo(), distract() and finish() hand travel() their goal cells and a test for having
 * arrived; travel() plans around the patrols' forecasts, and follow() walks the plan until it no
 * longer fits. frame() is the one place that ticks, which keeps the autopilot's time, the
 * forecasts and the check for being caught in step. A failed errand ends in giveUp(), which
 * throws.
 */
#include "walkthroughs/autopilot/Autopilot.h"

#include "core/Notifications.h"
#include "game/world/VTGameWorldMediator.h"
#include "platform/Runtime.h"
#include "platform/base/Numbers.h"

#include <algorithm>

namespace vt::test {

namespace {

constexpr double HALF_WIDTH = GameConstants::PLAYER_W / 2.0;
// For ways that are really walked: 1.5 more than half her width, so that she does not brush along
// things.
constexpr double WALKING_CLEARANCE = HALF_WIDTH + 1.5;
/// The grid is coarse, so a gap that she only just fits needs some slack to be found.
constexpr double SQUEEZING_CLEARANCE = HALF_WIDTH - 5;

// Counted in played time, not real time, from the moment an errand is announced.
constexpr double LONGEST_ERRAND_SECONDS = 45;
constexpr double WAITING_HORIZON_SECONDS = 2;
constexpr double PATIENCE_SECONDS = 0.5;
/// How far she, or a brother, may stray from the plan before it is made again.
constexpr double OFF_PLAN = 6;

// Throws unless a stage is there and fully assembled, so the constructor can rely on its actors
// and level.
const VTGameWorld& runningWorld()
{
    const auto mediator = Facade::instance().retrieveMediator("VTGameWorldMediator");
    const auto* world = mediator ? mediator->viewComponent<VTGameWorld>() : nullptr;
    if (!world || !world->isAssembled())
        throw std::runtime_error("no stage is being played");
    return *world;
}

bool isOnSide(Point place, const Prop& prop, Cell side)
{
    constexpr double PLAINLY = 12;
    // Measured from the middle of the footprint, since the anchor lies at its lower edge.
    const Point offset = place - (prop.anchor() - Point{0, prop.blockingRect().value_or(Rect{}).height / 2});
    const double along = offset.x * side.column + offset.y * side.row;
    // The distance towards the side must beat the distance across it by 12. For the right side, an
    // offset of 30, 10 passes as 30 > 22, while 20, 10 does not, so places near a corner belong to
    // neither side.
    return along > std::abs(side.column == 0 ? offset.x : offset.y) + PLAINLY;
}

} // namespace

Autopilot::Autopilot(HeadlessHost& host, std::function<void()> tick)
    : _hands(host)
    , _tick(std::move(tick))
    , _world(&runningWorld())
{
    // Actors and level data are read side by side, so prop i has to stem from entry i of the level
    // for a brother to get his own route.
    const PropList& props = _world->actors().props();
    for (std::size_t i = 0; i < props.size(); ++i) {
        if (const auto* brother = dynamic_cast<const PatrollingProp*>(props[i].get()))
            _forecasts.emplace_back(*brother, _world->level().props[i]);
    }
    // The observers just set flags. frame() acts on being caught after the tick, so nothing is
    // thrown from inside a notification.
    _watching += Facade::instance().observe(GameNotifications::START_PATROL_PUNISHMENT,
                                            [this](const Notification&) { _isCaught = true; });
    _watching +=
        Facade::instance().observe(Notifications::LEVEL_COMPLETE, [this](const Notification&) { _hasFinished = true; });
    // Gives every forecast a first observation before a plan is built on it.
    frame();
}

void Autopilot::goTo(std::string_view name)
{
    const std::vector<const Prop*> targets = named(name);
    // Something that answers at once to being approached may have stopped being a candidate by the time she is there.
    const auto openTargets = [&] {
        return std::count_if(targets.begin(), targets.end(),
                             [](const Prop* prop) { return prop->interactionTrigger() != Trigger::None; });
    };
    // Counted before she moves. If two are open now and one closes as she comes near, 1 < 2 counts
    // as having arrived.
    const auto openAtFirst = openTargets();
    travel(
        std::string(name), [&](const FloorGrid& grid) { return cellsNextTo(grid, targets); },
        [&] {
            return std::count(targets.begin(), targets.end(), _world->interactions().candidate()) > 0
                   || openTargets() < openAtFirst;
        });
}

void Autopilot::goTo(Point place)
{
    // For the place 100, 50 the goal cells lie within 94 to 106 across. Arrival allows 1 more on
    // each side, so that stopping at the edge still counts.
    const Rect around = Rect{place.x, place.y}.inflated(OFF_PLAN);
    travel(
        numberText(place.x) + ", " + numberText(place.y), [&](const FloorGrid& grid) { return cellsIn(grid, around); },
        [&] { return around.inflated(1).contains(position()); });
}

void Autopilot::goTo(const Prop& prop, Cell side)
{
    const auto goals = [&](const FloorGrid& grid) {
        CellSet cells;
        // Starts from the cells where this prop is what she could act on, and keeps those plainly
        // on the wanted side.
        cellsNextTo(grid, {&prop}).forEach([&](Cell cell) {
            cells.set(cell, isOnSide(grid.pointAt(cell), prop, side));
        });
        return cells;
    };
    travel("one side of " + prop.linkage(), goals,
           [&] { return _world->interactions().candidate() == &prop && isOnSide(position(), prop, side); });
}

void Autopilot::act()
{
    // Press and release fall into different frames, so the game sees the key held for one.
    _hands.pressAction();
    frame();
    _hands.releaseAction();
    frame();
    // What the action has opened or shut counts from the frame after.
    frame();
}

void Autopilot::use(std::string_view name)
{
    goTo(name);
    act();
}

void Autopilot::take(std::string_view linkage)
{
    use(linkage);
    // Compared by linkage, so an interaction id, which use() would accept, does not work here.
    if (heldItem() != linkage)
        giveUp("holds \"" + heldItem() + "\" in place of " + std::string(linkage));
}

void Autopilot::face(Cell direction)
{
    // Steering for a single frame turns her with hardly a step.
    _hands.steer(direction);
    frame();
    _hands.steer({});
}

void Autopilot::wait(double seconds)
{
    // The deadline lies a second behind the end, so the condition is met before the wait can be
    // given up.
    waitUntil([this, end = _seconds + seconds] { return _seconds >= end; }, seconds + 1);
}

void Autopilot::waitUntil(const std::function<bool()>& condition, double maxSeconds)
{
    const double deadline = _seconds + maxSeconds;
    while (!condition()) {
        if (_seconds > deadline)
            giveUp("waited in vain");
        const FloorGrid grid(*_world, WALKING_CLEARANCE);
        // Waiting is not standing still: she moves as the next 2 s of patrols demand. Without such
        // a plan she stays on her cell for one step, and then it is tried again.
        follow(grid, planner(grid, WAITING_HORIZON_SECONDS).wayToWait().value_or(Planner::Way{grid.start()}),
               condition);
    }
}

void Autopilot::distract(std::string_view brother)
{
    const PatrollingProp& patrol = forecast(brother).brother();
    // Takes this brother out of the planner's threats, as no plan would lead up to him otherwise.
    // Being caught by him still ends the run.
    _welcome = &patrol;
    travel(
        std::string(brother),
        [&](const FloorGrid& grid) {
            return cellsIn(grid, Rect{patrol.anchor().x, patrol.anchor().y}.inflated(HALF_WIDTH));
        },
        [&] { return patrol.threatDisabled(); });
    _welcome = nullptr;
}

void Autopilot::finish()
{
    // The goal cells lie 1 inside the area, so that she is truly in it on reaching one. Arrival is
    // the stage's own word that it is complete, not her position.
    travel(
        "the finish", [this](const FloorGrid& grid) { return cellsIn(grid, _world->level().endArea.inflated(-1)); },
        [this] { return _hasFinished; });
}

bool Autopilot::canReach(std::string_view name) const
{
    // Looks at the floor as it is now and leaves the patrols out. An unknown name throws and does
    // not give false.
    const FloorGrid grid(*_world, SQUEEZING_CLEARANCE);
    return !(grid.reachable() & cellsNextTo(grid, named(name))).isEmpty();
}

bool Autopilot::canReachFinish() const
{
    const FloorGrid grid(*_world, SQUEEZING_CLEARANCE);
    return !(grid.reachable() & cellsIn(grid, _world->level().endArea)).isEmpty();
}

std::string Autopilot::heldItem() const
{
    const Pickup* held = _world->hand().heldPickup();
    return held ? held->linkage() : "";
}

const Prop& Autopilot::find(std::string_view name) const
{
    // named() never returns an empty list, and it puts props after pickups, so a prop wins where
    // both share a name.
    return *named(name).back();
}

const PatrolForecast& Autopilot::forecast(std::string_view brother) const
{
    const Prop& patrol = find(brother);
    for (const PatrolForecast& each : _forecasts) {
        if (&each.brother() == &patrol)
            return each;
    }
    giveUp(std::string(brother) + " does not patrol");
}

void Autopilot::travel(const std::string& what, const Goals& goals, const Condition& hasArrived)
{
    onErrand(what);
    const double deadline = _seconds + LONGEST_ERRAND_SECONDS;
    while (!hasArrived()) {
        // Made anew each round, because doors, furniture and her own place may have changed since
        // the last plan.
        const FloorGrid grid(*_world, WALKING_CLEARANCE);
        const CellSet ends = goals(grid);
        const bool isOpen = !(grid.reachable() & ends).isEmpty();
        if (_seconds > deadline)
            giveUp(isOpen ? "found no safe way to " + what : "found the way to " + what + " shut");

        std::optional<Planner::Way> way;
        // Looks 6 s ahead first, then 15, then 37.5; the next would be 93.75 and is past the
        // limit. A longer look is taken only when the shorter one finds no way.
        for (double horizon = 6; isOpen && !way && horizon < LONGEST_ERRAND_SECONDS; horizon *= 2.5)
            way = planner(grid, horizon).wayTo(ends);

        // An empty way means that she stands on a goal cell already and the game needs a frame to
        // notice. An open floor without a way past the patrols is given up at once, while a shut
        // one is looked at again after half a second.
        if (way && !way->empty())
            follow(grid, *way, hasArrived);
        else if (way)
            frame();
        else if (isOpen)
            giveUp("found no safe way to " + what);
        else
            wait(PATIENCE_SECONDS); // Somebody may be walking out of the way.
    }
}

void Autopilot::follow(const FloorGrid& grid, const Planner::Way& way, const Condition& shouldStop)
{
    // At 60 frames a second, a step of 0.1 s would take 6 frames.
    const int framesPerStep = roundToInt(Runtime::current().frameRate() * FloorGrid::STEP_SECONDS);
    Cell from = grid.start();
    bool isOnPlan = true;
    for (auto to = way.begin(); to != way.end() && isOnPlan; from = *to++) {
        // Asked before the step and compared after it, because each frame moves the forecasts on.
        std::vector<Point> expected;
        for (const PatrolForecast& each : _forecasts)
            expected.push_back(each.positionIn(FloorGrid::STEP_SECONDS));

        // The difference of two cells is the direction; the same cell twice makes her stand for a
        // step.
        _hands.steer(*to - from);
        for (int i = 0; i < framesPerStep && isOnPlan; ++i) {
            frame();
            // Tested in every frame, so she can stop in the middle of a step. Leaving the plan and
            // having arrived end the walk alike, and the caller tells them apart by its own
            // condition.
            isOnPlan = !shouldStop();
        }

        // Someone in her way, or a brother who is early or late, makes the rest of the plan
        // worthless, so the caller plans again from where she is.
        isOnPlan = isOnPlan && (position() - grid.pointAt(*to)).length() < OFF_PLAN;
        for (std::size_t i = 0; i < expected.size(); ++i)
            isOnPlan = isOnPlan && (_forecasts[i].brother().anchor() - expected[i]).length() < OFF_PLAN;
    }
    _hands.steer({});
}

void Autopilot::frame()
{
    const double frameSeconds = 1.0 / Runtime::current().frameRate();
    _tick();
    // Time is counted in frames ticked, so deadlines do not depend on how fast the machine runs.
    _seconds += frameSeconds;
    for (PatrolForecast& each : _forecasts)
        each.observe(frameSeconds);
    if (_isCaught)
        giveUp("was caught");
}

void Autopilot::giveUp(const std::string& why) const
{
    throw std::runtime_error(_world->level().logic + ": the autopilot " + why + ", at "
                             + numberText(roundToInt(position().x)) + ", " + numberText(roundToInt(position().y))
                             + " after " + numberText(roundToInt(_seconds)) + " s");
}

std::vector<const Prop*> Autopilot::named(std::string_view name) const
{
    std::vector<const Prop*> found;
    for (const auto& pickup : _world->actors().pickups()) {
        if (pickup->linkage() == name)
            found.push_back(pickup.get());
    }
    for (const auto& prop : _world->actors().props()) {
        // Props answer to their linkage or their interaction id, pickups to their linkage alone.
        if (prop->linkage() == name || prop->interactionId() == name)
            found.push_back(prop.get());
    }
    if (found.empty())
        giveUp("knows no " + std::string(name));
    return found;
}

const Prop* Autopilot::candidateAt(Point place) const
{
    const ActorLayer& actors = _world->actors();
    // Asks what she could act on if she stood at this place. The index found belongs to the
    // pickups or the props, as isPickup says.
    const std::optional<Candidate> found =
        findCandidate(place, actors.pickups(), actors.props(), _world->collisions().wallsMap());
    if (!found)
        return nullptr;
    return found->isPickup ? actors.pickups()[found->index].get() : actors.props()[found->index].get();
}

CellSet Autopilot::cellsNextTo(const FloorGrid& grid, const std::vector<const Prop*>& targets) const
{
    // Just narrows the search: the box has to hold every cell from which the target could be
    // reached, and candidateAt() decides.
    constexpr double FARTHEST_REACH = GameConstants::INTERACTION_RADIUS + HALF_WIDTH;
    CellSet cells;
    for (const Prop* target : targets) {
        // An area trigger goes by the footprint's size, but centred on the anchor.
        const Rect footprint = target->blockingRect().value_or(Rect{});
        // The anchor is the middle of the lower edge: with an anchor at 100, 200 and a footprint
        // of 40 by 20, the body spans 80 to 120 across and 180 to 200 down.
        const Rect body{target->anchor().x - footprint.width / 2, target->anchor().y - footprint.height,
                        footprint.width, footprint.height};
        cellsIn(grid, target->triggerArea().value_or(body).inflated(FARTHEST_REACH)).forEach([&](Cell cell) {
            // Leaves out cells near the target where some other thing would be picked in its
            // place.
            if (candidateAt(grid.pointAt(cell)) == target)
                cells.set(cell);
        });
    }
    return cells;
}

CellSet Autopilot::cellsIn(const FloorGrid& grid, const Rect& area)
{
    CellSet cells;
    grid.forEachCellIn(area, [&](Cell cell) { cells.set(cell); });
    // Cells she cannot stand on are dropped, so an area filled by furniture gives an empty set.
    return cells & grid.freeCells();
}

Planner Autopilot::planner(const FloorGrid& grid, double horizonSeconds) const
{
    // The planner gets copies of the forecasts as they stand now, without the brother she is on
    // her way to.
    std::vector<PatrolForecast> threats;
    std::copy_if(_forecasts.begin(), _forecasts.end(), std::back_inserter(threats),
                 [this](const PatrolForecast& each) { return &each.brother() != _welcome; });
    return {grid, _world->collisions().collisionMap(), std::move(threats), horizonSeconds};
}

} // namespace vt::test
