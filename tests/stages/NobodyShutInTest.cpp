#include "game/actors/PatrollingProp.h"
#include "game/world/Candidate.h"
#include "platform/Runtime.h"
#include "stages/ShutInSearch.h"
#include "stages/StageTest.h"
#include "walkthroughs/stages/Walkthroughs.h"

#include <gmock/gmock.h>

namespace vt::test {

namespace {

constexpr double FRAME = 1.0 / 60;
/// Longer than any scene that an action sets off, up to its closing refresh.
constexpr double LONGEST_SCENE = 3.5;

/// The moment she pressed the action key, with all the places from which she could have done the same.
struct Action {
    double seconds;
    std::string target;
    std::vector<Point> places;
    CollisionMap map;
};

/// In place of the walkthrough's press of that number, she acts on that prop with what she holds.
struct Detour {
    std::size_t press;
    std::size_t prop;
};

/// Somebody stands away from the place that the level gives them, at a press of the action key: whatever else she
/// could act on then may be what brings them back.
struct Opening {
    std::size_t press;
    std::vector<std::size_t> props;
};

/// Leaves the walkthrough for a detour.
struct LeaveTheWalkthrough { };

/// Chance by which the first few that a scene sends off all wait about as long as they may, which gives her the most
/// time to be where they stop.
Random lateChance()
{
    constexpr int DRAWS = 3;
    constexpr double LATE = 0.9;
    for (std::uint64_t seed = 1;; ++seed) {
        Random chance(seed);
        int late = 0;
        while (late < DRAWS && chance.fraction() > LATE)
            ++late;
        if (late == DRAWS)
            return Random(seed);
    }
}

class NobodyShutIn : public StageTest, public testing::WithParamInterface<StageWalkthrough> {
protected:
    /// Plays the stage through, noting every action and every refresh; or plays it up to a detour, takes that and lets
    /// what it sets off play out.
    void playThrough(std::optional<Detour> detour = {})
    {
        begin(GetParam().index);
        _search.emplace(world());
        _actions.clear();
        _refreshes.clear();
        _seconds = 0;
        _presses = 0;
        Subscription refreshes = facade().observe(GameNotifications::REFRESH_DYNAMIC_BOUNDS,
                                                  [this](const Notification&) { _isRefreshed = true; });
        bool isLeaving = false;
        Autopilot orla(host, [&] {
            if (isLeaving) {
                // The key that the walkthrough has just pressed acts on nothing.
                host.window().takeInput();
                throw LeaveTheWalkthrough{};
            }
            frame();
        });
        orla.hands().onInput = [&](const Input& input) {
            const auto* key = std::get_if<KeyInput>(&input);
            if (!key || key->key != Key::Space || !key->isDown)
                return;
            if (detour && _presses == detour->press)
                isLeaving = true;
            else
                notePress(!detour);
        };
        try {
            GetParam().play(orla);
            orla.finish();
        } catch (const LeaveTheWalkthrough&) {
            takeDetour(detour->prop);
            return;
        }
        ASSERT_FALSE(detour) << "the walkthrough has fewer presses";
        ASSERT_TRUE(finishingTime());
    }

    void frame()
    {
        tick();
        _seconds += FRAME;
        if (std::exchange(_isRefreshed, false))
            _refreshes.push_back({_seconds, world().maze().compositeBounds(), _search->doors()});
    }

    void notePress(bool isLookingForOpenings)
    {
        const std::size_t press = _presses++;
        const Prop* target = world().interactions().candidate();
        if (isLookingForOpenings)
            noteOpening(press, target);
        // Taking a pickup sets off nothing that blocks.
        if (!target || dynamic_cast<const Pickup*>(target))
            return;
        Action action = actionOn(*target);
        action.places.push_back(position());
        _actions.push_back(std::move(action));
    }

    void noteOpening(std::size_t press, const Prop* target)
    {
        std::vector<const Prop*> away;
        Opening opening{press, {}};
        const PropList& props = world().actors().props();
        for (std::size_t i = 0; i < props.size(); ++i) {
            const Prop& prop = *props[i];
            if (dynamic_cast<const PatrollingProp*>(&prop))
                continue;
            if ((prop.anchor() - prop.startingAnchor()).length() > 1)
                away.push_back(&prop);
            if (&prop != target && prop.interactionTrigger() != Trigger::None)
                opening.props.push_back(i);
        }
        // Only where that changes: the same people away give the same detours.
        if (!away.empty() && away != std::exchange(_away, away))
            _openings.push_back(std::move(opening));
    }

    /// From wherever she could act on that prop now.
    Action actionOn(const Prop& target) const
    {
        Action action{_seconds, target.linkage(), {}, collisionMap()};
        const ActorLayer& actors = world().actors();
        _search->reachableFromStart(action.map).forEach([&](Cell cell) {
            const Point place = _search->pointAt(cell);
            const std::optional<Candidate> found =
                findCandidate(place, actors.pickups(), actors.props(), world().maze().boundaries());
            if (found && !found->isPickup && actors.props()[found->index].get() == &target)
                action.places.push_back(place);
        });
        return action;
    }

    void takeDetour(std::size_t propIndex)
    {
        // Whatever the autopilot was holding down is let go.
        for (const Key key : {Key::Left, Key::Right, Key::Up, Key::Down, Key::Space})
            host.window().push(KeyInput{key, false});
        frame();
        _actions.clear();
        _refreshes.clear();
        const Prop& target = *world().actors().props()[propIndex];
        Action action = actionOn(target);
        action.target = "in place of press " + std::to_string(_presses + 1) + ", " + target.linkage();
        _actions.push_back(std::move(action));
        Runtime::current().random() = lateChance();
        const_cast<StageLogic&>(world().script())
            .handleInteraction(static_cast<int>(propIndex), world().hand().heldIndex());
        for (double waited = 0; waited < LONGEST_SCENE; waited += FRAME)
            frame();
    }

    std::vector<std::string> search()
    {
        // Each refresh is charged to the latest action before it: what she did then shows where she was.
        std::vector<std::string> problems;
        for (std::size_t i = 0; i < _actions.size(); ++i) {
            const Action& action = _actions[i];
            const double next = i + 1 < _actions.size() ? _actions[i + 1].seconds : action.seconds + LONGEST_SCENE;
            std::vector<Refresh> after;
            for (const Refresh& refresh : _refreshes) {
                if (refresh.seconds > action.seconds
                    && refresh.seconds <= std::min(next, action.seconds + LONGEST_SCENE))
                    after.push_back({refresh.seconds - action.seconds, refresh.map, refresh.doors});
            }
            const std::vector<std::string> found = _search->check(action.places, action.map, after, action.target);
            problems.insert(problems.end(), found.begin(), found.end());
        }
        return problems;
    }

    static void expectNone(const std::vector<std::string>& problems)
    {
        EXPECT_THAT(std::vector(problems.begin(), problems.begin() + std::min<std::ptrdiff_t>(problems.size(), 12)),
                    testing::IsEmpty())
            << problems.size() << " in all";
    }

    std::optional<ShutInSearch> _search;
    std::vector<Action> _actions;
    std::vector<Refresh> _refreshes;
    std::vector<Opening> _openings;
    std::vector<const Prop*> _away;
    double _seconds = 0;
    std::size_t _presses = 0;
    bool _isRefreshed = false;
};

} // namespace

TEST_P(NobodyShutIn, NoPlaceSheCanReachBeforeARefreshIsShutByIt)
{
    playThrough();
    EXPECT_FALSE(_actions.empty());
    expectNone(search());
}

TEST_P(NobodyShutIn, NorWhenSheActsOnSomethingElseWhileSomebodyIsAway)
{
    playThrough();
    const std::vector<Opening> openings = _openings;
    std::vector<std::string> problems;
    for (const Opening& opening : openings) {
        for (const std::size_t prop : opening.props) {
            playThrough(Detour{opening.press, prop});
            const std::vector<std::string> found = search();
            problems.insert(problems.end(), found.begin(), found.end());
        }
    }
    expectNone(problems);
}

INSTANTIATE_TEST_SUITE_P(Stages, NobodyShutIn, testing::ValuesIn(WALKTHROUGHS),
                         [](const auto& stage) { return stage.param.name; });

} // namespace vt::test
