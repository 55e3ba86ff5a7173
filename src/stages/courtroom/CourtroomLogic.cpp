#include "stages/courtroom/CourtroomLogic.h"

#include "game/assets/GameSFX.h"
#include "kelp/Log.h"
#include "platform/Runtime.h"
#include "platform/base/DataError.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vt {

namespace {

constexpr std::string_view BYSTANDER = "bystander";
constexpr std::array<std::string_view, 3> BYSTANDER_KINDS{"CopSpritesheet", "LawyerSpritesheet", "ReporterSpritesheet"};
constexpr std::string_view GAVEL = "PickupGavel";
constexpr std::string_view INK_RIBBON = "PickupInkRibbon";

/// A guard's walk out of the way, from the first pose to the second.
struct GuardMove {
    std::string_view id;
    std::string_view walk;
    Point leg;
    double seconds;
    std::string_view rest;
};

/// Both guards of the first stage, for the ink ribbon; the later stages move only the first, differently.
constexpr std::array<GuardMove, 2> GUARDS_STEPPING_ASIDE{{
    {"guard1", "walk_side", {-30, 30}, 0.35, "idle_side"},
    {"guard2", "walk_front", {-40, 60}, 0.6, "idle_back"},
}};
constexpr std::string_view LONE_GUARD = "guard1";
constexpr double LONE_GUARD_SECONDS = 0.45;

/// The distance between two grid points, in level units.
constexpr double GRID_SPACING = 129;
constexpr double NUDGE_SECONDS = 0.4;
constexpr std::array<double, 2> LATER_FOOTSTEPS{0.25, 0.45};

constexpr double JUDGE_REST_SECONDS = 3;
/// Each bystander sets off home after a delay of its own, up to this long.
constexpr double LONGEST_RETURN_DELAY = 1;

/// Where a direction's amount stands in `movableDirections`.
enum Side : std::size_t { LEFT, RIGHT, UP, DOWN };

/// One of the four ways a bystander can be nudged: the amount that it reads, the one that it reads when it undoes the
/// opposite nudge, which way one grid step goes and how the walk looks.
struct Heading {
    Side amount;
    Side amountWhenUndoing;
    Point step;
    std::string_view walk;
};

constexpr Heading TO_THE_LEFT{LEFT, RIGHT, {-1, 0}, "side"};
constexpr Heading TO_THE_RIGHT{RIGHT, LEFT, {1, 0}, "side"};
constexpr Heading TO_THE_BACK{UP, DOWN, {0, -1}, "back"};
constexpr Heading TO_THE_FRONT{DOWN, UP, {0, 1}, "front"};

/// A level that gives fewer than four amounts forbids the rest.
int amountOf(const Prop& bystander, Side side)
{
    const std::vector<int>& amounts = bystander.movableDirections();
    return side < amounts.size() ? amounts[side] : 0;
}

Point offsetOf(const Prop& bystander, const Heading& heading, bool resetting)
{
    return heading.step * (GRID_SPACING * amountOf(bystander, resetting ? heading.amountWhenUndoing : heading.amount));
}

int signOf(double value)
{
    return (value > 0) - (value < 0);
}

AnimatedProp& figure(Prop& prop)
{
    auto* figure = dynamic_cast<AnimatedProp*>(&prop);
    if (!figure)
        throw DataError(prop.linkage() + " stands among the bystanders but is not animated");
    return *figure;
}

bool isBystanderKind(std::string_view linkage)
{
    return std::find(BYSTANDER_KINDS.begin(), BYSTANDER_KINDS.end(), linkage) != BYSTANDER_KINDS.end();
}

} // namespace

void CourtroomLogic::interact(Prop& prop, const Pickup* held)
{
    if (isBystanderKind(prop.linkage())) {
        if (prop.interactionId() == BYSTANDER)
            triggerBystanderMovement(figure(prop));
    } else if (prop.linkage() == "PropJudge") {
        answerJudge(held);
    } else if (prop.linkage() == "PropStenographer") {
        answerStenographer(prop, held);
    }
}

void CourtroomLogic::handleProximity(const std::string& interactionId, const Pickup* /*pickup*/,
                                     std::optional<Point> /*playerPosition*/)
{
    if (interactionId == "judge")
        _mediator->showResponse("use_judge");
    else if (interactionId == BYSTANDER)
        _mediator->showResponse("request_nudge");
}

void CourtroomLogic::answerJudge(const Pickup* held)
{
    if (_missingGavel) {
        const auto returnGavel = [this] {
            _missingGavel = false;
            _mediator->destroyHeldPickup();
            resetAllPositions();
            respondIn(HAND_OVER_RESPONSE_DELAY, "gave_gavel");
        };
        return answer(held).to(GAVEL, returnGavel).otherwise("missing_gavel");
    }
    if (_disableJudge)
        return Log::debug("Judge is currently disabled");

    resetAllPositions();
    _mediator->showResponse("judge_used");
    _mediator->playSound(GameSFX::GAVEL_SOUND);
}

void CourtroomLogic::answerStenographer(Prop& stenographer, const Pickup* held)
{
    const auto takeRibbon = [&] {
        moveGuards();
        _mediator->destroyHeldPickup();
        stenographer.removeTrigger();
        respondIn(HAND_OVER_RESPONSE_DELAY, "stenographer_got_ribbon");
    };
    answer(held).to(INK_RIBBON, takeRibbon).otherwise("stenographer_no_pickup");
}

void CourtroomLogic::moveGuards()
{
    for (const GuardMove& move : GUARDS_STEPPING_ASIDE) {
        Direction guard = direct(propWithId<AnimatedProp>(move.id));
        guard.play(move.walk).faceLeft().walk(move.leg, move.seconds).settle().play(move.rest).faceRight();
        // They take their blocking along, and the later of the two to arrive has the world see it.
        if (&move == &GUARDS_STEPPING_ASIDE.back())
            guard.refreshBounds();
    }
}

void CourtroomLogic::moveGuardAside(std::string_view walk, Point leg)
{
    Prop& guard = propWithId<AnimatedProp>(LONE_GUARD);
    guard.unblock();
    direct(guard).play(walk).walk(leg, LONE_GUARD_SECONDS).settle().play("idle_back").faceRight().refreshBounds();
}

void CourtroomLogic::triggerBystanderMovement(AnimatedProp& bystander)
{
    const double height = bystander.blockingRect() ? bystander.blockingRect()->height : 0;
    const Point heroine = _mediator->playerPosition();
    const double dx = heroine.x - bystander.anchorX();
    const double dy = heroine.y - (bystander.anchorY() - height / 2);

    if (std::abs(dx) > std::abs(dy)) {
        if (dx > 0)
            moveBystanderLeft(bystander);
        else
            moveBystanderRight(bystander);
    } else if (dy > 0) {
        moveBystanderUp(bystander);
    } else {
        moveBystanderDown(bystander);
    }
}

void CourtroomLogic::moveBystanderUp(AnimatedProp& bystander, bool resetting)
{
    const Point offset = offsetOf(bystander, TO_THE_BACK, resetting);
    moveBystander(bystander, offset.x, offset.y, TO_THE_BACK.walk, resetting);
}

void CourtroomLogic::moveBystanderDown(AnimatedProp& bystander, bool resetting)
{
    const Point offset = offsetOf(bystander, TO_THE_FRONT, resetting);
    moveBystander(bystander, offset.x, offset.y, TO_THE_FRONT.walk, resetting);
}

void CourtroomLogic::moveBystanderLeft(AnimatedProp& bystander, bool resetting)
{
    bystander.flipNegative();
    const Point offset = offsetOf(bystander, TO_THE_LEFT, resetting);
    moveBystander(bystander, offset.x, offset.y, TO_THE_LEFT.walk, resetting);
}

void CourtroomLogic::moveBystanderRight(AnimatedProp& bystander, bool resetting)
{
    bystander.flipPositive();
    const Point offset = offsetOf(bystander, TO_THE_RIGHT, resetting);
    moveBystander(bystander, offset.x, offset.y, TO_THE_RIGHT.walk, resetting);
}

void CourtroomLogic::moveBystander(AnimatedProp& bystander, double x, double y, std::string_view dir, bool resetting)
{
    const int stepX = signOf(x);
    const int stepY = signOf(y);
    if (!resetting) {
        if (bystander.alreadyMoved)
            return _mediator->showResponse("already_moved");
        if ((stepX == 0 && stepY == 0) || !gridPointIsClear(bystander.gridX() + stepX, bystander.gridY() + stepY))
            return _mediator->showResponse("no_room_to_move");
    }

    // A nudge and the return that the judge calls for can overlap. The later walk takes over from the earlier one,
    // and each heads for a place of the grid rather than by an offset, so that no bystander strays from its point.
    if (const auto earlier = _walks.find(&bystander); earlier != _walks.end())
        earlier->second.kill();
    const Timeline walk = timeline();
    _walks[&bystander] = walk;
    Direction walker = direct(bystander, walk);
    bystander.moveGridPosition(stepX, stepY);
    bystander.alreadyMoved = !resetting;
    bystander.play("walk_" + std::string(dir));

    walker.sound(GameSFX::RUSTLE_SOUND)
        .sound(GameSFX::FOOTSTEP_SOUND)
        .walkToPlace(resetting ? Point{} : Point{x, y}, NUDGE_SECONDS)
        .play("idle_back")
        .refreshBounds()
        .settle();
    for (const double footstep : LATER_FOOTSTEPS)
        walker.at(footstep).sound(GameSFX::FOOTSTEP_SOUND);
}

bool CourtroomLogic::gridPointIsClear(int x, int y) const
{
    const std::vector<Prop*> bystanders = getPropListByInteractionId(BYSTANDER);
    return std::none_of(bystanders.begin(), bystanders.end(),
                        [&](const Prop* bystander) { return bystander->gridX() == x && bystander->gridY() == y; });
}

void CourtroomLogic::resetAllPositions()
{
    _disableJudge = true;
    _loose.delayedCall(JUDGE_REST_SECONDS, [this] { reenableJudge(); });

    for (Prop* each : getPropListByInteractionId(BYSTANDER)) {
        AnimatedProp& bystander = figure(*each);
        const Step home = stepHome(bystander);
        if (!home)
            continue;
        const double delay = Runtime::current().random().between(0, LONGEST_RETURN_DELAY);
        _loose.delayedCall(delay, [this, &bystander, home] { (this->*home)(bystander, true); });
    }
}

CourtroomLogic::Step CourtroomLogic::stepHome(const AnimatedProp& bystander)
{
    if (bystander.gridX() != bystander.originalGridX())
        return bystander.gridX() > bystander.originalGridX() ? &CourtroomLogic::moveBystanderLeft
                                                             : &CourtroomLogic::moveBystanderRight;
    if (bystander.gridY() != bystander.originalGridY())
        return bystander.gridY() > bystander.originalGridY() ? &CourtroomLogic::moveBystanderUp
                                                             : &CourtroomLogic::moveBystanderDown;
    return nullptr;
}

} // namespace vt
