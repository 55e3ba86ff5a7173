#include "game/world/Candidate.h"
#include "stages/StageTest.h"

#include <cmath>
#include <gmock/gmock.h>

#include <map>
#include <set>

namespace vt::test {

namespace {

constexpr double GRID_SPACING = 129;
/// The heroine's box, and the spacing of the places at which she is tried.
constexpr int HALF_BOX = static_cast<int>(GameConstants::PLAYER_W / 2);
/// Walking up to something, she stops a frame's stride short of it. She acts only from where she can stop.
constexpr int STOPPING_SHORT = 6;
constexpr int SPACING = 5;
/// Long enough for every walk that an errand sets off.
constexpr double SETTLING_SECONDS = 2;

enum Side { LEFT, RIGHT, UP, DOWN };
constexpr std::array<Point, 4> STEPS{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

/// One step of a stage's script: taking the pickup (with no item) or giving the item to the prop.
struct Errand {
    std::string target;
    std::string item;
};

struct Stage {
    int index;
    const char* name;
    std::vector<Errand> errands;
    /// Whether each of them needs the judge to have his gavel.
    bool judgeNeedsGavel = false;
};

const std::vector<Stage> STAGES{
    {6, "Courtroom1", {{"PickupInkRibbon", ""}, {"PropStenographer", "PickupInkRibbon"}}},
    {7,
     "Courtroom2",
     {{"PickupGavel", ""},
      {"judge", "PickupGavel"},
      {"PickupEvidence", ""},
      {"lawyer", "PickupEvidence"},
      {"PickupInkRibbon", ""},
      {"PropStenographer", "PickupInkRibbon"}},
     true},
    {8, "Courtroom3", {{"PickupInkRibbon", ""}, {"PropStenographer", "PickupInkRibbon"}}},
};

/// Where each bystander stands: -1 on his own square, or the side to which he has been nudged.
using Placement = std::vector<int>;

/// The floor as it is with the bystanders placed so: where she can stand, in which connected part, and what the action
/// key would act on there.
struct Floor {
    int columns = 0;
    int rows = 0;
    /// -1 where she cannot stand.
    std::vector<int> parts;
    /// Empty where she cannot stop and act.
    std::vector<std::optional<Candidate>> candidates;

    Point pointAt(int cell) const { return {1.0 * (cell % columns) * SPACING, 1.0 * (cell / columns) * SPACING}; }
    int cellAt(Point place) const
    {
        const int column = static_cast<int>(std::lround(place.x / SPACING));
        const int row = static_cast<int>(std::lround(place.y / SPACING));
        return column >= 0 && column < columns && row >= 0 && row < rows ? row * columns + column : -1;
    }
};

/// A position of the search: the bystanders' places, and the part of the floor that she is in.
struct Position {
    Placement placement;
    int part;

    friend auto operator<=>(const Position&, const Position&) = default;
};

class CourthouseSearch : public StageTest, public testing::WithParamInterface<Stage> {
protected:
    void SetUp() override
    {
        begin(GetParam().index);
        const PropList& props = world().actors().props();
        for (std::size_t i = 0; i < props.size(); ++i) {
            if (props[i]->interactionId() == "bystander")
                _bystanders.push_back(i);
        }
        ASSERT_FALSE(_bystanders.empty());
    }

    Placement home() const { return Placement(_bystanders.size(), -1); }

    /// What the search found in one stretch of the script, between two errands.
    struct Stretch {
        std::set<Position> visited;
        /// Where the errand can be done from: the placement and a cell next to its target.
        std::vector<std::pair<Placement, int>> ends;
        std::vector<std::string> deadEnds;
    };

    /// Every position that nudges, and the judge where he can, reach from the entries; `goal` is the errand's target,
    /// or empty for the finish.
    Stretch search(const std::vector<std::pair<Placement, int>>& entries, const std::string& goal, bool judgeResets)
    {
        _floors.clear();
        Stretch stretch;
        std::vector<Position> queue;
        const auto enter = [&](const Placement& placement, int cell) {
            const Floor& floor = floorFor(placement);
            if (cell < 0 || floor.parts[cell] < 0)
                return;
            const Position position{placement, floor.parts[cell]};
            if (stretch.visited.insert(position).second)
                queue.push_back(position);
        };
        for (const auto& [placement, cell] : entries)
            enter(placement, cell);

        while (!queue.empty()) {
            const Position position = queue.back();
            queue.pop_back();
            const Floor& floor = floorFor(position.placement);
            std::optional<int> atGoal;
            std::optional<int> atJudge;
            std::vector<std::pair<Placement, int>> nudges;
            for (int cell = 0; cell < static_cast<int>(floor.parts.size()); ++cell) {
                if (floor.parts[cell] != position.part)
                    continue;
                if (goal.empty() ? isInFinish(floor.pointAt(cell)) : isNamed(floor.candidates[cell], goal))
                    atGoal = cell;
                if (isNamed(floor.candidates[cell], "judge"))
                    atJudge = cell;
                if (const auto nudged = nudgeFrom(floor, cell, position.placement))
                    nudges.emplace_back(*nudged, cell);
            }
            if (atGoal)
                stretch.ends.emplace_back(position.placement, *atGoal);
            if (!atGoal && !(judgeResets && atJudge))
                stretch.deadEnds.push_back(describe(position.placement));
            for (const auto& [placement, cell] : nudges)
                enter(placement, cell);
            if (judgeResets && atJudge)
                enter(home(), *atJudge);
        }
        restore();
        return stretch;
    }

    /// Does the errand in the stage itself, with everybody on their own squares, and lets what it sets off finish.
    void run(const Errand& errand)
    {
        if (errand.item.empty())
            hand(errand.target);
        else
            offer(errand.item, errand.target);
        advance(SETTLING_SECONDS);
    }

    /// The whole script, stretch by stretch. Returns the stretches' dead ends; `solved` tells whether the finish was
    /// reached.
    std::vector<std::string> solve(bool mayCallTheJudge, bool& solved)
    {
        std::vector<std::string> deadEnds;
        std::vector<std::pair<Placement, int>> entries{{home(), floorFor(home()).cellAt(world().level().start)}};
        bool judgeResets = !GetParam().judgeNeedsGavel;
        for (const Errand& errand : GetParam().errands) {
            Stretch stretch = search(entries, errand.target, mayCallTheJudge && judgeResets);
            deadEnds.insert(deadEnds.end(), stretch.deadEnds.begin(), stretch.deadEnds.end());
            if (stretch.ends.empty()) {
                solved = false;
                return deadEnds;
            }
            run(errand);
            // The gavel's first bang sends everybody home.
            const bool isGavel = errand.item == "PickupGavel";
            judgeResets = judgeResets || isGavel;
            entries.clear();
            for (auto& [placement, cell] : stretch.ends)
                entries.emplace_back(isGavel ? home() : placement, cell);
        }
        const Stretch last = search(entries, "", mayCallTheJudge && judgeResets);
        deadEnds.insert(deadEnds.end(), last.deadEnds.begin(), last.deadEnds.end());
        solved = !last.ends.empty();
        return deadEnds;
    }

private:
    Prop& bystander(std::size_t i) const { return *world().actors().props()[_bystanders[i]]; }
    const PropData& dataOf(std::size_t i) const { return world().level().props[_bystanders[i]]; }

    /// Puts the bystanders where the placement has them, and remakes the collision map as the game does.
    void place(const Placement& placement) const
    {
        for (std::size_t i = 0; i < placement.size(); ++i) {
            Point at = dataOf(i).anchor;
            if (placement[i] >= 0)
                at = at + STEPS[placement[i]] * (GRID_SPACING * dataOf(i).movable[placement[i]]);
            bystander(i).moveAnchor(at);
        }
        auto& maze = const_cast<VTGameMaze&>(world().maze());
        maze.refreshDynamicBounds(world().actors().props());
    }

    void restore() const { place(home()); }

    const Floor& floorFor(const Placement& placement)
    {
        if (const auto found = _floors.find(placement); found != _floors.end())
            return found->second;
        place(placement);
        const CollisionMap& map = world().maze().compositeBounds();
        const int width = map.width();
        const int height = map.height();

        // Blocked units summed over every rectangle from the corner, so that a box is looked at in four reads.
        std::vector<int> sums(static_cast<std::size_t>(width + 1) * (height + 1), 0);
        const auto sumAt = [&](int x, int y) -> int& { return sums[static_cast<std::size_t>(y) * (width + 1) + x]; };
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                sumAt(x + 1, y + 1) =
                    map.isBlocked({1.0 * x, 1.0 * y}) + sumAt(x, y + 1) + sumAt(x + 1, y) - sumAt(x, y);
        }
        const auto isFree = [&](Point at, int half) {
            const int left = static_cast<int>(at.x) - half;
            const int top = static_cast<int>(at.y) - half;
            const int right = static_cast<int>(at.x) + half + 1;
            const int bottom = static_cast<int>(at.y) + half + 1;
            if (left < 0 || top < 0 || right > width || bottom > height)
                return false;
            return sumAt(right, bottom) - sumAt(left, bottom) - sumAt(right, top) + sumAt(left, top) == 0;
        };

        Floor floor;
        floor.columns = width / SPACING + 1;
        floor.rows = height / SPACING + 1;
        const int cells = floor.columns * floor.rows;
        floor.parts.assign(cells, -1);
        floor.candidates.resize(cells);
        std::vector<bool> isStandable(cells);
        for (int cell = 0; cell < cells; ++cell)
            isStandable[cell] = isFree(floor.pointAt(cell), HALF_BOX);

        int parts = 0;
        for (int first = 0; first < cells; ++first) {
            if (!isStandable[first] || floor.parts[first] >= 0)
                continue;
            std::vector<int> stack{first};
            floor.parts[first] = parts;
            while (!stack.empty()) {
                const int cell = stack.back();
                stack.pop_back();
                const int column = cell % floor.columns;
                for (const int next : {column > 0 ? cell - 1 : -1, column + 1 < floor.columns ? cell + 1 : -1,
                                       cell - floor.columns, cell + floor.columns}) {
                    if (next >= 0 && next < cells && isStandable[next] && floor.parts[next] < 0) {
                        floor.parts[next] = parts;
                        stack.push_back(next);
                    }
                }
            }
            ++parts;
        }

        const ActorLayer& actors = world().actors();
        for (int cell = 0; cell < cells; ++cell) {
            if (isFree(floor.pointAt(cell), HALF_BOX + STOPPING_SHORT))
                floor.candidates[cell] =
                    findCandidate(floor.pointAt(cell), actors.pickups(), actors.props(), world().maze().boundaries());
        }
        return _floors.emplace(placement, std::move(floor)).first->second;
    }

    bool isNamed(const std::optional<Candidate>& candidate, const std::string& name) const
    {
        if (!candidate)
            return false;
        const ActorLayer& actors = world().actors();
        if (candidate->isPickup)
            return actors.pickups()[candidate->index]->linkage() == name;
        const Prop& prop = *actors.props()[candidate->index];
        return prop.linkage() == name || prop.interactionId() == name;
    }

    bool isInFinish(Point place) const
    {
        const Rect& area = world().level().endArea;
        return place.x > area.x && place.x < area.right() && place.y > area.y && place.y < area.bottom();
    }

    /// The placement after the nudge that the action key gives from there, if it moves anybody.
    std::optional<Placement> nudgeFrom(const Floor& floor, int cell, const Placement& placement) const
    {
        const std::optional<Candidate>& candidate = floor.candidates[cell];
        if (!candidate || candidate->isPickup)
            return std::nullopt;
        const auto found = std::find(_bystanders.begin(), _bystanders.end(), candidate->index);
        if (found == _bystanders.end())
            return std::nullopt;
        const auto i = static_cast<std::size_t>(found - _bystanders.begin());
        if (placement[i] >= 0)
            return std::nullopt;

        // He moves away from her, along the axis on which she is further from the middle of his footprint.
        const Prop& him = bystander(i);
        const Point her = floor.pointAt(cell);
        const double dx = her.x - him.anchor().x;
        const double dy = her.y - (him.anchor().y - him.blockingRect()->height / 2);
        const Side side = std::abs(dx) > std::abs(dy) ? (dx > 0 ? LEFT : RIGHT) : (dy > 0 ? UP : DOWN);
        if (dataOf(i).movable[side] == 0)
            return std::nullopt;

        const auto squareOf = [&](std::size_t j) {
            Point square{1.0 * bystander(j).originalGridX(), 1.0 * bystander(j).originalGridY()};
            return placement[j] >= 0 ? square + STEPS[placement[j]] : square;
        };
        const Point target = squareOf(i) + STEPS[side];
        for (std::size_t j = 0; j < placement.size(); ++j) {
            if (squareOf(j) == target)
                return std::nullopt;
        }
        Placement after = placement;
        after[i] = side;
        return after;
    }

    std::string describe(const Placement& placement) const
    {
        static constexpr std::array<const char*, 4> SIDES{"left", "right", "up", "down"};
        std::string text;
        for (std::size_t i = 0; i < placement.size(); ++i) {
            text += bystander(i).linkage() + " " + std::to_string(bystander(i).originalGridX()) + ","
                    + std::to_string(bystander(i).originalGridY()) + " "
                    + (placement[i] < 0 ? "home" : SIDES[placement[i]]) + "; ";
        }
        return text;
    }

    std::vector<std::size_t> _bystanders;
    std::map<Placement, Floor> _floors;
};

} // namespace

TEST_P(CourthouseSearch, EveryNudgeLeavesTheJudgeOrTheNextErrandOpenAndTheFinishCanBeReached)
{
    bool solved = false;
    const std::vector<std::string> deadEnds = solve(true, solved);
    EXPECT_TRUE(solved);
    EXPECT_THAT(deadEnds, testing::IsEmpty());
}

TEST_P(CourthouseSearch, SomeNudgeShutsTheWayUntilTheJudgeIsCalled)
{
    // Without the judge, a wrong nudge leaves her stuck somewhere.
    bool solved = false;
    EXPECT_THAT(solve(false, solved), testing::Not(testing::IsEmpty()));
    // And the trial cannot be won without him at all.
    if (GetParam().judgeNeedsGavel) {
        EXPECT_FALSE(solved);
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, CourthouseSearch, testing::ValuesIn(STAGES),
                         [](const auto& stage) { return stage.param.name; });

} // namespace vt::test
