#pragma once

#include "game/world/VTGameWorld.h"
#include "walkthroughs/autopilot/Hands.h"
#include "walkthroughs/autopilot/Planner.h"

namespace vt::test {

/// Plays the running stage from a walkthrough's instructions. It reads positions, finds the ways and times the dashes
/// past the brothers, but acts only through Hands. Whatever it cannot do throws std::runtime_error, and so does being
/// caught.
///
/// A name is an interaction id or a linkage, and means whichever prop or pickup of that name she can get to first.
class Autopilot {
public:
    static constexpr Cell LEFT{-1, 0};
    static constexpr Cell RIGHT{1, 0};
    static constexpr Cell BACK{0, -1};
    static constexpr Cell FRONT{0, 1};

    /// `tick` runs one frame. Make an autopilot for each stage, once it is being played.
    Autopilot(HeadlessHost& host, std::function<void()> tick);

    /// Until it is what the action key would act on.
    void goTo(std::string_view name);
    void goTo(Point place);

    /// The same, for one prop, from the side given: LEFT is to the left of it.
    void goTo(const Prop& prop, Cell side);

    void act();

    /// Goes there and acts. take() also makes sure that she then holds it.
    void use(std::string_view name);
    void take(std::string_view linkage);

    /// A twitch that way, which aims a shot.
    void face(Cell direction);

    /// She stands still unless a brother would catch her there.
    void wait(double seconds);
    void waitUntil(const std::function<bool()>& condition, double maxSeconds = 40);

    /// Lets that brother reach her while she holds a distraction.
    void distract(std::string_view brother);

    /// Walks into the finish area.
    void finish();

    /// Whether it could be got to now if there were no brothers, squeezing through whatever gap she fits.
    bool canReach(std::string_view name) const;
    bool canReachFinish() const;

    const VTGameWorld& world() const { return *_world; }
    Point position() const { return _world->collisions().playerPosition(); }
    /// Its linkage; empty for nothing.
    std::string heldItem() const;
    /// The last prop or, failing that, pickup of the name.
    const Prop& find(std::string_view name) const;
    const PatrolForecast& forecast(std::string_view brother) const;

    Hands& hands() { return _hands; }

    /// Hears of each thing before it is done.
    std::function<void(std::string_view what)> onErrand = [](std::string_view) {};

private:
    using Goals = std::function<CellSet(const FloorGrid&)>;
    using Condition = std::function<bool()>;

    void travel(const std::string& what, const Goals& goals, const Condition& hasArrived);
    /// Gives up the way early when `shouldStop`, or when things no longer go as planned.
    void follow(const FloorGrid& grid, const Planner::Way& way, const Condition& shouldStop);
    void frame();
    [[noreturn]] void giveUp(const std::string& why) const;

    std::vector<const Prop*> named(std::string_view name) const;
    const Prop* candidateAt(Point place) const;
    CellSet cellsNextTo(const FloorGrid& grid, const std::vector<const Prop*>& targets) const;
    static CellSet cellsIn(const FloorGrid& grid, const Rect& area);
    Planner planner(const FloorGrid& grid, double horizonSeconds) const;

    Hands _hands;
    std::function<void()> _tick;
    const VTGameWorld* _world;
    std::vector<PatrolForecast> _forecasts;
    /// A brother whom she does not avoid.
    const PatrollingProp* _welcome = nullptr;
    double _seconds = 0;
    bool _isCaught = false;
    bool _hasFinished = false;
    Subscriptions _watching;
};

} // namespace vt::test
