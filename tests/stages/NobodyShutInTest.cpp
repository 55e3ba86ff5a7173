#include "game/world/Candidate.h"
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

class NobodyShutIn : public StageTest, public testing::WithParamInterface<StageWalkthrough> {
protected:
    /// Plays the stage through, noting every action and every refresh.
    void playThrough()
    {
        begin(GetParam().index);
        _search.emplace(world());
        Subscription refreshes = facade().observe(GameNotifications::REFRESH_DYNAMIC_BOUNDS,
                                                  [this](const Notification&) { _isRefreshed = true; });
        Autopilot orla(host, [this] {
            tick();
            _seconds += FRAME;
            if (std::exchange(_isRefreshed, false))
                _refreshes.push_back({_seconds, world().maze().compositeBounds(), _search->doors()});
        });
        orla.hands().onInput = [this](const Input& input) {
            if (const auto* key = std::get_if<KeyInput>(&input); key && key->key == Key::Space && key->isDown)
                noteAction();
        };
        GetParam().play(orla);
        orla.finish();
        ASSERT_TRUE(finishingTime());
    }

    void noteAction()
    {
        // Taking a pickup sets off nothing that blocks.
        if (!world().interactions().candidate() || dynamic_cast<const Pickup*>(world().interactions().candidate()))
            return;
        Action action{_seconds, candidate(), {}, collisionMap()};
        const ActorLayer& actors = world().actors();
        _search->reachableFromStart(action.map).forEach([&](Cell cell) {
            const Point place = _search->pointAt(cell);
            const std::optional<Candidate> found =
                findCandidate(place, actors.pickups(), actors.props(), world().maze().boundaries());
            if (!found)
                return;
            const Prop& target = found->isPickup ? static_cast<const Prop&>(*actors.pickups()[found->index])
                                                 : *actors.props()[found->index];
            if (target.linkage() == action.target)
                action.places.push_back(place);
        });
        action.places.push_back(position());
        _actions.push_back(std::move(action));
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

    std::optional<ShutInSearch> _search;
    std::vector<Action> _actions;
    std::vector<Refresh> _refreshes;
    double _seconds = 0;
    bool _isRefreshed = false;
};

} // namespace

TEST_P(NobodyShutIn, NoPlaceSheCanReachBeforeARefreshIsShutByIt)
{
    playThrough();
    EXPECT_FALSE(_actions.empty());
    const std::vector<std::string> problems = search();
    EXPECT_THAT(std::vector(problems.begin(), problems.begin() + std::min<std::ptrdiff_t>(problems.size(), 12)),
                testing::IsEmpty())
        << problems.size() << " in all";
}

INSTANTIATE_TEST_SUITE_P(Stages, NobodyShutIn, testing::ValuesIn(WALKTHROUGHS),
                         [](const auto& stage) { return stage.param.name; });

} // namespace vt::test
